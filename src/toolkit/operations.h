#pragma once

// The window-toolkit operations that pages and the compose procedures use.
// Message boxes and the clipboard pass through here, so a test can answer a
// box without it blocking and see every box that was shown.

#include "toolkit/design.h"

#include <QString>

#include <functional>

namespace orvandel {

class Window;

enum class Answer { Ok, Cancel };

enum MessageStyle : int {
    kNotice = 0,        // OK, no icon
    kErrorBox = 16,     // OK, error icon
    kConfirmation = 33, // OK and Cancel, question icon
};

// A box without a title of its own is titled this.
inline const QString kDefaultMessageTitle = QStringLiteral("信息：");

QString readText(const Window& window, const QString& control);
void writeText(Window& window, const QString& control, const QString& text);
void setVisible(Window& window, const QString& control, bool visible);
void setVisible(Window& window, bool visible);
Answer showMessage(const QString& text, int style, const QString& title = {});
void setClipboardText(const QString& text);
QString clipboardText();
void openPageModal(const WindowDesign& design);
void closeWindow(Window& window);
void setTimerPeriod(Window& window, const QString& timer, int milliseconds);
void setMinimizeButton(Window& window, bool shown);

// What a message box showed, for whoever answers it.
struct ShownMessage {
    QString text;
    QString title;
    int style = kNotice;
    bool operator==(const ShownMessage&) const = default;
};
using MessageResponder = std::function<Answer(const ShownMessage&)>;
using ClipboardWriter = std::function<void(const QString&)>;

// Replace the real message box or clipboard (an empty function restores the
// real one); each returns the one it replaces.
MessageResponder setMessageResponder(MessageResponder responder);
ClipboardWriter setClipboardWriter(ClipboardWriter writer);

} // namespace orvandel
