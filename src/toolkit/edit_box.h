#pragma once

#include "toolkit/design.h"

#include <QClipboard>
#include <QLineEdit>

namespace orvandel {

// A single-line edit box in one of the input modes. Whatever way text
// arrives (typing, pasting, dropping, the primary selection, writeText), no
// line break and no other control character gets in, and no other character
// is lost: a pasted text becomes one line, each run of line and paragraph
// separators inside it one space, so every statement stays on one line.
// Digits-only and integer boxes store any decimal digit as 0-9.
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
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool numeric() const { return mode_ == InputMode::DigitsOnly || mode_ == InputMode::Integer; }
    // What a box keeps of typed text: no control characters; a digits-only
    // or integer box also refuses printable characters other than digits
    // and '-'.
    QString keptOfTyped(const QString& typed) const;
    // What a box keeps of a pasted or dropped text: every character, on one line.
    QString keptOfPasted(const QString& pasted) const;
    void pasteFrom(QClipboard::Mode mode);
    // Replaces the selection (or inserts at the cursor) as one undo step.
    void insertAsOneStep(const QString& text);
    void closeUndoStep();

    InputMode mode_;
};

} // namespace orvandel
