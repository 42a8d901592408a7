#pragma once

#include "platform/files/CurrentDirectory.h"
#include "platform/services/Controls.h"
#include "platform/services/MessageService.h"
#include "platform/services/ProgramEnd.h"

#include <QSet>
#include <QStringList>

#include <functional>

namespace tavrin::test {

// Records every message instead of showing it.
class MessageRecorder : public MessageService
{
public:
    void show(const QString& text) override
    {
        messages.append(text);
        if (onShow)
            onShow(text);
        if (whileShown)
            whileShown(); // as a message box runs its own event loop until it is closed
    }
    // A question is recorded among the messages, with its answers after it, and answered as
    // the test says.
    bool ask(const QString& text, const QString& first, const QString& second) override
    {
        show(text + QStringLiteral(" [") + first + QStringLiteral(" / ") + second +
             QLatin1Char(']'));
        return answer;
    }
    QStringList messages;
    bool answer = true;
    // Called as each message shows, while what shows it is under way: to look at the state the
    // user sees beside the message.
    std::function<void(const QString&)> onShow;
    std::function<void()> whileShown;
};

// Counts the requests and returns, so the test process lives on and the code after the call still
// runs.
class ProgramEndRecorder : public ProgramEnd
{
public:
    void end() override { ++ends; }
    int ends = 0;
};

// Holds the directory as text and leaves the process's own one alone. A change succeeds for
// whatever path is given, without a look at the disk, and is counted even when the path stays the
// same.
class FakeCurrentDirectory : public CurrentDirectory
{
public:
    QString path() const override { return current; }
    bool change(const QString& pathText) override
    {
        current = pathText;
        ++changes;
        return true;
    }
    QString programFolder() const override { return program; }

    QString current;
    QString program;
    int changes = 0;
};

// A list box in memory. A sorted one keeps its texts in plain text order.
class FakeListBox : public ListBox
{
public:
    explicit FakeListBox(bool sorted = true) : m_sorted(sorted) {}
    void clear() override;
    void addItem(const QString& text) override;
    void addItems(ListedTexts texts) override;
    int count() const override { return static_cast<int>(items.size()); }
    QString itemText(int index) const override { return items.value(index); }
    int selectedIndex() const override { return selected; }
    void removeItem(int index) override;

    // A text that is not in the list gives -1, which here means no selection; of equal texts the
    // first is selected.
    void select(const QString& text) { selected = static_cast<int>(items.indexOf(text)); }

    QStringList items;
    int selected = -1;
    int clears = 0;

private:
    bool m_sorted;
};

// A file list over a real folder.
class FakeFileList : public FileList
{
public:
    void setPath(ErrorState& error, const QString& folderText) override;
    QString path() const override { return folder; }
    int count() const override { return static_cast<int>(names.size()); }
    QString itemText(int index) const override { return names.value(index); }
    int selectedIndex() const override;
    bool isSelected(int index) const override { return selected.contains(index); }

    // Adds to the selection instead of replacing it, so two calls select two files. setPath
    // empties it again.
    void select(const QString& name) { selected.insert(static_cast<int>(names.indexOf(name))); }

    QString folder;
    QStringList names;
    // Positions in names, valid only for the current listing.
    QSet<int> selected;
};

class FakeTextBox : public TextBox
{
public:
    QString text() const override { return value; }
    void setText(const QString& text) override { value = text; }
    QString value;
};

class FakeLabel : public Label
{
public:
    QString caption() const override { return value; }
    void setCaption(const QString& caption) override { value = caption; }
    QString value;
};

class FakeButton : public Button
{
public:
    QString caption() const override { return value; }
    void setCaption(const QString& caption) override { value = caption; }
    void setVisible(bool isVisible) override { visible = isVisible; }
    QString value;
    bool visible = true;
};

class FakeWindow : public Window
{
public:
    void show() override { visible = true; }
    void hide() override { visible = false; }
    // Unloading also hides the window, while hide leaves unloaded false, so a test can tell the
    // two apart. A later show does not reset unloaded.
    void unload() override
    {
        visible = false;
        unloaded = true;
    }
    bool isVisible() const override { return visible; }
    bool visible = false;
    bool unloaded = false;
};

} // namespace tavrin::test
