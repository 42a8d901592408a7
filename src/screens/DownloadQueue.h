#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace tavrin {

// Downloads waiting to be added, one at a time, each from the event loop once the window that
// adds them is free: shown, with no question, message or menu open over it and no other add
// under way. So a drop's handler, or a copy that hands its download over, only notes the path
// and returns at once.
class DownloadQueue : public QObject
{
public:
    using Add = std::function<void(const QString& download)>;

    DownloadQueue(QWidget& window, Add add);

    void append(const QString& download);
    bool isAdding() const { return m_adding; }
    qsizetype waiting() const { return m_waiting.size(); }

private:
    void addNextWhenFree();
    bool windowIsFree() const;

    QWidget& m_window;
    Add m_add;
    QStringList m_waiting;
    bool m_adding = false;
    QTimer m_retry;
};

// Raises the program's windows and gives the focus to the one the user works in: a question or
// message if one is open, else the preferred window if it is shown, else a page that is.
void bringProgramForward(QWidget* preferred);

} // namespace tavrin
