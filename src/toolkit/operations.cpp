/*
 * Carries out what page handlers do to a window: reading and writing a control's text by name,
 * showing and hiding controls, message boxes, the clipboard, modal pages, timers and the minimize
 * button. Controls are found through Window::control and told apart by qobject_cast, so the
 * control's kind decides what its text means. Message boxes and clipboard writes go through two
 * process-wide hooks; while a hook is set, it takes each call in place of the real dialog or
 * clipboard.
 */
#include "toolkit/operations.h"

#include "toolkit/accessibility.h"
#include "toolkit/caption_fit.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace orvandel {

namespace {

MessageResponder& messageResponder()
{
    static MessageResponder responder;
    return responder;
}

ClipboardWriter& clipboardWriter()
{
    static ClipboardWriter writer;
    return writer;
}

// Error boxes get the critical icon and confirmations the question icon; every other style gets
// none.
QMessageBox::Icon iconFor(int style)
{
    switch (style) {
    case kErrorBox:
        return QMessageBox::Critical;
    case kConfirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

Answer showRealMessage(const ShownMessage& message)
{
    // No owner: the box is modal for every window of the program.
    QMessageBox box(iconFor(message.style), message.title, message.text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Plain text, so any markup in the message shows as typed.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    // Only a confirmation gets Cancel, and Escape picks it.
    if (message.style == kConfirmation) {
        box.addButton(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        box.setEscapeButton(QMessageBox::Cancel);
    }
    box.exec();
    // Anything but the Ok button, such as Cancel or Escape on a confirmation, gives
    // Answer::Cancel.
    return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Ok : Answer::Cancel;
}

// A new caption may need another size or place inside its rectangle; a
// focused button (the mode button) is read out with it.
template <class Control> void setCaption(Control* control, const QString& text)
{
    // An unchanged caption skips the refit and the new announcement.
    if (control->text() == text)
        return;
    control->setText(text);
    refitCaption(control);
    presentAfresh(control);
}

} // namespace

QString readText(const Window& window, const QString& control)
{
    QObject* object = window.control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    // A combo box with nothing picked (index -1) reads as an empty string.
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return group->title();
    // A name with no control asserts in debug builds; a control of another kind, such as a timer,
    // reads as empty.
    Q_ASSERT_X(object, "readText", qPrintable(control));
    return {};
}

void writeText(Window& window, const QString& control, const QString& text)
{
    QObject* object = window.control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        // The window also tells screen readers; the fit keeps it readable.
        if (label->text() != text) {
            // Writing the same text again does nothing, so the caption is not refitted or
            // announced again.
            window.setCaption(*label, text);
            refitCaption(label);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(object))
        setCaption(button, text);
    else if (auto* combo = qobject_cast<QComboBox*>(object))
        combo->setCurrentIndex(combo->findText(text));
    else if (auto* group = qobject_cast<QGroupBox*>(object))
        group->setTitle(text);
    else
        Q_ASSERT_X(false, "writeText", qPrintable(control));
}

void setVisible(Window& window, const QString& control, bool visible)
{
    auto* widget = qobject_cast<QWidget*>(window.control(control));
    Q_ASSERT_X(widget, "setVisible", qPrintable(control));
    if (widget)
        widget->setVisible(visible);
}

void setVisible(Window& window, bool visible)
{
    window.setVisible(visible);
}

Answer showMessage(const QString& text, int style, const QString& title)
{
    const ShownMessage message{text, title.isEmpty() ? kDefaultMessageTitle : title, style};
    // A set responder answers in place of a dialog, so no box appears and its return value is the
    // answer.
    if (const MessageResponder& responder = messageResponder())
        return responder(message);
    return showRealMessage(message);
}

void setClipboardText(const QString& text)
{
    if (const ClipboardWriter& writer = clipboardWriter()) {
        writer(text);
        return;
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString clipboardText()
{
    // Reads always use the real clipboard; only writes have a hook.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void openPageModal(const WindowDesign& design)
{
    // QPointer turns null once the window is deleted.
    QPointer<Window> window = buildWindow(design).release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    // Because of WA_DeleteOnClose, closing the window (Escape included) destroys it, which quits
    // the local loop.
    window->setClosesOnEscape(true);
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    showCentred(window);
    // If the window was already destroyed while it was being shown, the destroyed signal has
    // fired, and exec would never return.
    if (window)
        loop.exec();
}

void closeWindow(Window& window)
{
    // Deleted once control returns to the event loop, so a handler that
    // closes its own window can still finish.
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.close();
}

void setTimerPeriod(Window& window, const QString& timer, int milliseconds)
{
    auto* clock = qobject_cast<QTimer*>(window.control(timer));
    Q_ASSERT_X(clock, "setTimerPeriod", qPrintable(timer));
    if (!clock)
        return;
    // A period of zero or less stops the timer; a positive one restarts it from zero with that
    // interval.
    if (milliseconds <= 0) {
        clock->stop();
        return;
    }
    clock->start(milliseconds);
}

void setMinimizeButton(Window& window, bool shown)
{
    const bool wasVisible = window.isVisible();
    // Changing window flags hides a visible widget, so it is shown again when it was visible
    // before.
    window.setWindowFlag(Qt::WindowMinimizeButtonHint, shown);
    if (wasVisible)
        window.show();
}

MessageResponder setMessageResponder(MessageResponder responder)
{
    // std::exchange stores the new hook and returns the old one, so a caller can put it back; an
    // empty responder brings back the real message boxes.
    return std::exchange(messageResponder(), std::move(responder));
}

ClipboardWriter setClipboardWriter(ClipboardWriter writer)
{
    return std::exchange(clipboardWriter(), std::move(writer));
}

} // namespace orvandel
