#pragma once

#include "download/AddHooks.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tavrin {

struct CampaignRemoval;
struct Holding;

// The progress of an add from a download: a window with a Cancel button, shown only when the
// add takes longer than half a second.
class AddProgressWindow : public AddProgress
{
public:
    AddProgressWindow(QWidget* parent, const QString& downloadName);
    ~AddProgressWindow() override;
    AddProgressWindow(const AddProgressWindow&) = delete;
    AddProgressWindow& operator=(const AddProgressWindow&) = delete;

    bool keepGoing(qint64 done, qint64 total) override;
    // Hides the window while another one asks the user something; the next step shows it again.
    void pause();

    // Null until the add has taken half a second.
    QProgressDialog* window() const { return m_window; }

private:
    QWidget* m_parent;
    QString m_text;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_window;
    bool m_cancelled = false;
};

// The small page that lists a download's equipment sets, to pick the one to add.
class VariantPicker : public QDialog, public VariantChoice
{
    Q_OBJECT
public:
    explicit VariantPicker(QWidget* parent = nullptr);

    int choose(const QStringList& variants) override;
    // Fills the page without showing it.
    void offer(const QStringList& variants);
    QListWidget* list() const { return m_list; }

private:
    QListWidget* m_list;
};

// Whether to take a campaign off the list, and for one added from a download whether to delete
// its files as well: laid out whole in any font, the check box's text wrapped beside it (a
// message box would cut it at a width of its own choosing). "No" is the default.
class RemovalQuestion : public QDialog
{
public:
    RemovalQuestion(QWidget* parent, const CampaignRemoval& removal);

    QString text() const;
    // Null for a campaign not added from a download.
    QCheckBox* filesBox() const { return m_filesBox; }
    QPushButton* yesButton() const { return m_yes; }

private:
    QLabel* m_text;
    QCheckBox* m_filesBox = nullptr;
    QPushButton* m_yes;
};

// Asks the question above. False when the user said no.
bool askRemoval(QWidget* parent, const CampaignRemoval& removal, bool& alsoFiles);

// Adds the campaign from the download with the windows above; the title added, or empty.
QString addFromDownloadWithWindows(Holding& holding, QWidget* parent, const QString& download);

} // namespace tavrin
