/*
 * Puts windows around adding a campaign from a download and around the question asked before one
 * is removed. addFromDownloadWithWindows hands AddFromDownload a progress window and, behind a
 * small adapter, a picker; keepGoing's return value carries a cancel back to the add, and the
 * adapter hides the progress before the picker asks. askRemoval runs its question modally and
 * hands back the answer and the check box's state, leaving the removal itself to the caller.
 */
#include "DownloadPages.h"

#include "download/AddFromDownload.h"
#include "download/RemoveCampaign.h"
#include "holding/Texts.h"
#include "platform/qt/Looks.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

namespace {

// The bar counts thousandths of the whole, since the dialog's range is int while keepGoing gets
// qint64 amounts.
constexpr int progressSteps = 1000;

} // namespace

AddProgressWindow::AddProgressWindow(QWidget* parent, const QString& downloadName)
    : m_parent(parent), m_text(Texts::addProgressText(downloadName))
{
    // The half second that keepGoing waits for counts from here, not from its first call.
    m_clock.start();
}

AddProgressWindow::~AddProgressWindow()
{
    // The parent may outlive this object, and the window's cancel handler captures this, so the
    // window must go now. Had the parent deleted it first, the QPointer would be null and the
    // delete would do nothing.
    delete m_window;
}

bool AddProgressWindow::keepGoing(qint64 done, qint64 total)
{
    // Made only once the add has taken half a second: a window that the toolkit would show on
    // its own at that time would also come up over a question asked in between.
    if (!m_window && m_clock.elapsed() >= 500) {
        m_window =
            new QProgressDialog(m_text, QStringLiteral("Cancel"), 0, progressSteps, m_parent);
        m_window->setWindowTitle(QStringLiteral("Tavrin"));
        m_window->setWindowModality(Qt::WindowModal);
        // keepGoing has done the waiting already, so the dialog adds no delay of its own.
        m_window->setMinimumDuration(0);
        m_window->setAutoClose(false);
        m_window->setAutoReset(false);
        QObject::connect(m_window, &QProgressDialog::canceled, m_window,
                         [this] { m_cancelled = true; });
    }
    if (!m_window)
        return !m_cancelled;
    if (!m_window->isVisible())
        m_window->show();
    // 300 done of 1200 gives 300 * 1000 / 1200 = 250. A total of zero gives 0, and a done beyond
    // the total counts as the total. The full amount gives 1000, which is held at 999 below, so
    // the bar does not reach its end while the add still reports steps.
    const int step = total > 0 ? int(qMin(done, total) * progressSteps / total) : 0;
    // A modal progress window handles its events, the Cancel button's among them, as it is set.
    m_window->setValue(qMin(step, progressSteps - 1));
    // Asked after setValue, since a click on Cancel may have been handled during that call.
    return !m_cancelled && !m_window->wasCanceled();
}

void AddProgressWindow::pause()
{
    if (m_window)
        m_window->hide();
}

VariantPicker::VariantPicker(QWidget* parent) : QDialog(parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("VariantPicker"));
    setWindowTitle(Texts::chooseVariantCaption());
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(Texts::chooseVariantText(), this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    m_list->setFont(looks::font(looks::Family::Georgia, 9.6, true));
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(looks::pixels(5400), looks::pixels(3600));
}

void VariantPicker::offer(const QStringList& variants)
{
    m_list->clear();
    m_list->addItems(variants);
    // Pressing Ok at once then picks the first variant.
    m_list->setCurrentRow(0);
}

int VariantPicker::choose(const QStringList& variants)
{
    offer(variants);
    // The list keeps the order it was filled in, so the row is the index into variants. Cancel
    // gives -1, as does Ok on an empty list, which has no current row.
    return exec() == QDialog::Accepted ? m_list->currentRow() : -1;
}

namespace {

// The text of a check box, which wraps as a label does; a click on it is a click on the box.
class CheckBoxText : public QLabel
{
public:
    CheckBoxText(const QString& text, QCheckBox& box, QWidget* parent)
        : QLabel(text, parent), m_box(box)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Letting the button go outside the text leaves the box as it was, as with a real button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box.click();
    }

private:
    QCheckBox& m_box;
};

} // namespace

RemovalQuestion::RemovalQuestion(QWidget* parent, const CampaignRemoval& removal)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("RemovalQuestion"));
    setWindowTitle(QStringLiteral("Tavrin"));
    auto* layout = new QVBoxLayout(this);
    // As large as its texts need, never cut; a text wraps at about 60 characters.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_text = new QLabel(removal.fromDownload ? Texts::removeQuestionWithFiles(removal.title)
                                             : Texts::removeQuestion(removal.title),
                        this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    // Measured in the label's own font, so the column grows with it: an average width of 7 pixels
    // gives 420.
    const int textWidth = m_text->fontMetrics().averageCharWidth() * 60;
    m_text->setMinimumWidth(textWidth);
    layout->addWidget(m_text);
    if (removal.fromDownload) {
        auto* row = new QHBoxLayout;
        m_filesBox = new QCheckBox(this);
        const QString option = Texts::removeFilesOption(QDir::toNativeSeparators(removal.folder),
                                                        removal.removable.size());
        // The box itself has no text, so assistive tools get its name from here, without the break
        // marks added below.
        m_filesBox->setAccessibleName(option);
        // A long folder may wrap after any of its separators, as a word would.
        QString wrapping = option;
        // The added character is a zero-width space: it permits a line break and shows nothing.
        wrapping.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
        auto* optionText = new CheckBoxText(wrapping, *m_filesBox, this);
        optionText->setMinimumWidth(textWidth);
        row->addWidget(m_filesBox, 0, Qt::AlignTop);
        row->addWidget(optionText, 1);
        layout->addSpacing(looks::pixels(120));
        layout->addLayout(row);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    m_yes = buttons->button(QDialogButtonBox::Yes);
    QPushButton* no = buttons->button(QDialogButtonBox::No);
    // A dialog's push button is auto-default and would take over the default role along with the
    // focus. Yes must not, and No is made the default explicitly, because the button box would
    // otherwise choose its first accepting button, Yes.
    m_yes->setAutoDefault(false);
    no->setDefault(true);
    no->setFocus();
    layout->addSpacing(looks::pixels(120));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString RemovalQuestion::text() const
{
    return m_text->text();
}

bool askRemoval(QWidget* parent, const CampaignRemoval& removal, bool& alsoFiles)
{
    RemovalQuestion question(parent, removal);
    const bool yes = question.exec() == QDialog::Accepted;
    // Filled in on a No as well, so it means something only when the result is true. Without a
    // check box it is false.
    alsoFiles = question.filesBox() && question.filesBox()->isChecked();
    return yes;
}

namespace {

// The picker, with the progress window out of its way.
class PickerOverProgress : public VariantChoice
{
public:
    PickerOverProgress(VariantPicker& picker, AddProgressWindow& progress)
        : m_picker(picker), m_progress(progress)
    {}
    int choose(const QStringList& variants) override
    {
        m_progress.pause();
        return m_picker.choose(variants);
    }

private:
    VariantPicker& m_picker;
    AddProgressWindow& m_progress;
};

} // namespace

QString addFromDownloadWithWindows(Holding& holding, QWidget* parent, const QString& download)
{
    AddProgressWindow progress(parent, QFileInfo(download).fileName());
    VariantPicker picker(parent);
    // Holds references to the two windows above, so it is declared after them and destroyed before
    // them.
    PickerOverProgress choice(picker, progress);
    const DownloadAddition addition = AddFromDownload(holding, download, progress, choice);
    return addition.added ? addition.title : QString();
}

} // namespace tavrin
