#pragma once

#include "platform/qt/SimpleControls.h"

namespace tavrin {

// A wrapping label whose caption holds CR LF line breaks, each shown as a new line. A path wider
// than the label is broken after a separator (or anywhere, for a name wider than the label) rather
// than cut off at its edge. The caption reads back exactly as it was set.
class SummaryLabel : public LabelWidget
{
    Q_OBJECT
public:
    explicit SummaryLabel(QWidget* parent = nullptr);

    QString caption() const override { return m_caption; }
    void setCaption(const QString& caption) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

} // namespace tavrin
