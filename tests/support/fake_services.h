#pragma once

#include "ui/message_boxes.h"
#include "ui/url_opener.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Message boxes that show nothing: every text is recorded, and questions take
// their answers from a queue (No when the queue is empty).
class Fake_Message_Boxes : public Message_Boxes {
public:
    QStringList errors;
    QStringList warnings;
    QStringList informations;
    QStringList questions;
    QList<bool> answers;

    void setNextAnswer(bool yes) { answers.append(yes); }
    void clear()
    {
        errors.clear();
        warnings.clear();
        informations.clear();
        questions.clear();
        answers.clear();
    }

    void error(QWidget*, const QString& text) override { errors.append(text); }
    void warning(QWidget*, const QString& text) override { warnings.append(text); }
    void information(QWidget*, const QString& text) override { informations.append(text); }
    bool question(QWidget*, const QString& text) override
    {
        questions.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
};

class Fake_Url_Opener : public Url_Opener {
public:
    QList<QUrl> opened;
    void open(const QUrl& url) override { opened.append(url); }
};
