#pragma once

#include "base/text_table.h"
#include "lang/language_table.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for the table documents of one test.
struct Table_Files {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

inline void Write_Bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QByteArray Read_Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A var.xml row element with all seven attributes.
inline QByteArray Var_Row(int data_type, const QByteArray& slave_id_tcp, const QByteArray& mnemonic = "m")
{
    return "<row DATA_TYPE=\"" + QByteArray::number(data_type) + "\" TCP_ADD_DEV=\"" + slave_id_tcp
        + "\" TCP_ADDRESS=\"10\" RTU_ADD_DEV=\"2\" RTU_ADDRESS=\"20\" N_POINT=\"5\" MNEMONIC=\"" + mnemonic
        + "\"/>";
}

// The built-in English texts, for the messages of the documents.
inline const Text_Table& English_Texts()
{
    static const Text_Table texts = [] {
        Text_Table t;
        Lang::Load_Default_Texts(t);
        return t;
    }();
    return texts;
}
