#pragma once

#include "base/file_system.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <functional>

// Writes a file a window will read, creating its folder.
inline void Write(const QString& path, const QByteArray& bytes)
{
    QVERIFY(Fs::make_path(QFileInfo(path).absolutePath()));
    QVERIFY(Fs::write_file_atomic(path, bytes));
}

// Runs fn on the modal dialog that the next action opens, once it is shown.
inline void On_Next_Modal(std::function<void(QDialog*)> fn)
{
    QTimer::singleShot(0, [fn] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        fn(dialog);
    });
}
