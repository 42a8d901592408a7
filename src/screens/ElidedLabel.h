#pragma once

#include "platform/qt/SimpleControls.h"

namespace tavrin {

// A one-line label for a text the program fills in (a folder, a title): shown whole where it
// fits, else shortened with an ellipsis, so that it is never cut off at the label's edge. The
// caption reads back exactly as it was set.
class ElidedLabel : public LabelWidget
{
    Q_OBJECT
public:
    // A folder keeps its start and its last folder (Qt::ElideMiddle); a title its start.
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    QString caption() const override { return m_caption; }
    void setCaption(const QString& caption) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFitted();

    Qt::TextElideMode m_mode;
    QString m_caption;
};

} // namespace tavrin
