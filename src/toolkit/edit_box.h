#pragma once

#include "toolkit/design.h"

#include <QLineEdit>

namespace orvandel {

// A single-line edit box in one of the input modes. Whatever way text
// arrives (typing, pasting, dropping, writeText), a line break never gets in:
// an inserted text keeps what comes before its first line break, as a native
// single-line box does, so every statement stays on one line.
class EditBox final : public QLineEdit {
    Q_OBJECT
public:
    EditBox(InputMode mode, QWidget* parent);

    InputMode mode() const { return mode_; }

    // An integer box takes its normal form, as when the focus leaves it.
    void normalise();

    // The integer box's rule: the leading number (optional sign, digits)
    // clamped to the signed 32-bit range; no number or zero gives "".
    static QString normalisedInteger(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What a digits-only or integer box keeps of typed text: every character
    // but the printable ones other than 0-9 and '-'.
    QString keptOfTyped(const QString& typed) const;

    InputMode mode_;
};

} // namespace orvandel
