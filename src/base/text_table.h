#pragma once

#include <QString>
#include <QStringList>

// The indexed table of every text the user reads (the language table). Each
// window reads its texts by fixed index; the language subsystem fills it with
// the built-in English texts and then from a language file.
class Text_Table {
public:
    // The text at index. An index outside the table gives an empty text: no
    // window asks for one, and none may crash for it.
    const QString& operator[](int index) const;
    const QString& text(int index) const { return (*this)[index]; }

    int size() const { return int(texts_.size()); }
    void clear() { texts_.clear(); }

    // Replaces every entry.
    void assign(QStringList texts) { texts_ = std::move(texts); }

    // Replaces one entry; an index outside the table is ignored.
    void set(int index, const QString& text);

private:
    QStringList texts_;
};
