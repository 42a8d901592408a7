#pragma once

#include "platform/text/ListedTexts.h"

#include <QString>
#include <QStringList>

namespace tavrin {

class ErrorState;

// The operations the logic uses on the windows' controls. The windows implement them over
// real widgets; the tests implement them in memory.

class ListBox
{
public:
    virtual ~ListBox() = default;
    // Leaves nothing selected.
    virtual void clear() = 0;
    // A sorted list puts the text at its sorted place.
    virtual void addItem(const QString& text) = 0;
    // The same as adding each text in turn; a list may do it faster.
    virtual void addItems(ListedTexts texts)
    {
        for (qsizetype i = 0; i < texts.size(); ++i)
            addItem(texts.at(i).toString());
    }
    virtual int count() const = 0;
    virtual QString itemText(int index) const = 0;
    // -1 when nothing is selected.
    virtual int selectedIndex() const = 0;
    virtual void removeItem(int index) = 0;
};

class FileList
{
public:
    virtual ~FileList() = default;
    // Refills the list with the files of the folder and drops the selection. A folder that does
    // not exist or cannot be read sets the error state and leaves path and entries as they were.
    virtual void setPath(ErrorState& error, const QString& folderText) = 0;
    virtual QString path() const = 0;
    virtual int count() const = 0;
    // The bare file name.
    virtual QString itemText(int index) const = 0;
    virtual int selectedIndex() const = 0;
    virtual bool isSelected(int index) const = 0;
};

class FolderList
{
public:
    virtual ~FolderList() = default;
    virtual QString path() const = 0;
};

class TextBox
{
public:
    virtual ~TextBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

class Label
{
public:
    virtual ~Label() = default;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
};

class Button
{
public:
    virtual ~Button() = default;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setVisible(bool visible) = 0;
};

class Window
{
public:
    virtual ~Window() = default;
    virtual void show() = 0;
    // Keeps the window's contents.
    virtual void hide() = 0;
    // Destroys the window; the others stay as they are.
    virtual void unload() = 0;
    virtual bool isVisible() const = 0;
};

class Timer
{
public:
    virtual ~Timer() = default;
    // Restarts the count; 0 stops the timer.
    virtual void setInterval(int milliseconds) = 0;
};

} // namespace tavrin
