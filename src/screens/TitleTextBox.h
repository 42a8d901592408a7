#pragma once

#include "platform/qt/SimpleControls.h"

namespace tavrin {

// A title wraps over several lines but is one line of text: Enter adds nothing and pasted or
// dropped line breaks become spaces, since the list file keeps each title on one line.
class TitleTextBox : public MultiLineTextBox
{
    Q_OBJECT
public:
    explicit TitleTextBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace tavrin
