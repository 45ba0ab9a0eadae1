#pragma once
// A control array of menu items: every element carries the array's name and its index, as
// the handlers that take an Index read them.
#include <QAction>
#include <QMenu>
#include <QStringList>

#include <array>
#include <cstddef>

template <size_t N>
void AddItemArray(QMenu* menu, std::array<QAction*, N>& items, const char* name, const QStringList& captions,
                  bool checkable)
{
    for (size_t i = 0; i < N; ++i) {
        items[i] = menu->addAction(captions.value(static_cast<qsizetype>(i)));
        items[i]->setCheckable(checkable);
        items[i]->setObjectName(QString::fromLatin1(name));
        items[i]->setProperty("Index", static_cast<int>(i));
    }
}

template <size_t N>
void AddItemArray(QMenu* menu, std::array<QAction*, N>& items, const char* name, const char* const (&captions)[N],
                  bool checkable)
{
    QStringList list;
    for (const char* c : captions) list << QString::fromLatin1(c);
    AddItemArray(menu, items, name, list, checkable);
}
