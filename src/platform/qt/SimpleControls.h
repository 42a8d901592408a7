#pragma once

#include "platform/services/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace tavrin {

class LineTextBox : public QLineEdit, public TextBox
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    QString text() const override { return QLineEdit::text(); }
    void setText(const QString& text) override { QLineEdit::setText(text); }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class MultiLineTextBox : public QPlainTextEdit, public TextBox
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    QString text() const override { return toPlainText(); }
    void setText(const QString& text) override { setPlainText(text); }
};

class LabelWidget : public QLabel, public Label
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    QString caption() const override { return QLabel::text(); }
    void setCaption(const QString& caption) override { QLabel::setText(caption); }
};

// A button whose caption is shown as it stands: an ampersand in a title is no keyboard shortcut.
class ButtonWidget : public QPushButton, public Button
{
    Q_OBJECT
public:
    explicit ButtonWidget(const QString& caption, QWidget* parent = nullptr);
    QString caption() const override { return m_caption; }
    void setCaption(const QString& caption) override;
    void setVisible(bool visible) override { QPushButton::setVisible(visible); }

private:
    QString m_caption;
};

// A top-level window. Closing it by its title bar runs closeRequested instead of closing it,
// when something is connected to that signal.
class FormWindow : public QWidget, public Window
{
    Q_OBJECT
public:
    explicit FormWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    void show() override { QWidget::show(); }
    // Shows the window in front, as the active window, with the keyboard focus on the control
    // its tab order starts with: a window that opens is the one the keys go to.
    void showWithFocus();
    void setFirstControl(QWidget* control) { m_firstControl = control; }
    void hide() override { QWidget::hide(); }
    void unload() override;
    bool isVisible() const override { return QWidget::isVisible(); }

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloading = false;
    QPointer<QWidget> m_firstControl;
};

class TimerControl : public QTimer, public Timer
{
    Q_OBJECT
public:
    using QTimer::QTimer;
    void setInterval(int milliseconds) override;
};

} // namespace tavrin
