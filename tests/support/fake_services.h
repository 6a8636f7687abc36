#pragma once

#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/url_opener.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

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

// File dialogs that show nothing: each returns the path set ahead (empty, as
// a cancelled dialog, when none is), and records its title.
class Fake_File_Dialogs : public File_Dialogs {
public:
    QString next_open;
    QString next_save;
    QStringList titles;

    QString open_file(QWidget*, const QString& title, const QString&, const QString&) override
    {
        titles.append(title);
        return std::exchange(next_open, QString());
    }
    QString save_file(QWidget*, const QString& title, const QString&, const QString&) override
    {
        titles.append(title);
        return std::exchange(next_save, QString());
    }
};
