#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// A stand-in for an updater program: a small shell script that records its
// working folder, its arguments (one a line) and the job file it finds, then
// sleeps and exits as told.
struct Fake_Updater {
    QString path;
    QString record; // working folder, then one argument a line
    QString job_copy; // Ethernet_Update.xml as the updater found it

    Fake_Updater(const QString& path, int exit_status = 0, int sleep_s = 0)
        : path(path)
        , record(path + ".args")
        , job_copy(path + ".job.xml")
    {
        QByteArray script = "#!/bin/sh\n";
        script += "pwd > '" + record.toUtf8() + "'\n";
        script += "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record.toUtf8() + "'; done\n";
        script += "[ -f Ethernet_Update.xml ] && cp Ethernet_Update.xml '" + job_copy.toUtf8() + "'\n";
        script += "echo $$ > '" + path.toUtf8() + ".pid'\n";
        if (sleep_s > 0)
            script += "exec sleep " + QByteArray::number(sleep_s) + "\n";
        script += "exit " + QByteArray::number(exit_status) + "\n";
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(script);
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ReadOwner);
    }

    bool ran() const { return QFile::exists(record); }

    // The working folder, then the arguments.
    QStringList recorded() const
    {
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text.split(u'\n');
    }

    QByteArray job() const
    {
        QFile file(job_copy);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    qint64 pid() const
    {
        QFile file(path + ".pid");
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

    void forget()
    {
        QFile::remove(record);
        QFile::remove(job_copy);
    }
};
