/*
 * Keeps each in-memory list in step with its selection: clearing or removing a row drops the
 * selection, and setting a folder does so only once its listing has succeeded.
 */
#include "FakeControls.h"

#include "platform/files/FolderContents.h"

#include <algorithm>

namespace tavrin::test {

void FakeListBox::clear()
{
    items.clear();
    selected = -1;
    ++clears;
}

void FakeListBox::addItem(const QString& text)
{
    if (!m_sorted) {
        items.append(text);
        return;
    }
    // The upper bound puts an equal text after those already there, as the stable sort in addItems
    // does.
    items.insert(std::upper_bound(items.begin(), items.end(), text), text);
}

void FakeListBox::addItems(ListedTexts texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        items.append(texts.at(i).toString());
    if (m_sorted)
        std::stable_sort(items.begin(), items.end());
}

void FakeListBox::removeItem(int index)
{
    items.removeAt(index);
    selected = -1;
}

void FakeFileList::setPath(ErrorState& error, const QString& folderText)
{
    QStringList listed;
    if (!listFolderFiles(error, folderText, listed))
        return;
    folder = folderText;
    names = listed;
    selected.clear();
}

int FakeFileList::selectedIndex() const
{
    // The set has no order, so the lowest selected row has to be searched for.
    return selected.isEmpty() ? -1 : *std::min_element(selected.begin(), selected.end());
}

} // namespace tavrin::test
