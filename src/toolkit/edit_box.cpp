#include "toolkit/edit_box.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace orvandel {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85)
        || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Runs after every change of the text. The text before the change held no
// line break, and the cursor stands right after what was just inserted, so
// the first line break and everything from it up to the cursor is the tail
// of the inserted text that a single-line box drops.
class SingleLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        auto breakAt = [&text] {
            return qsizetype(std::find_if(text.cbegin(), text.cend(), isLineBreak) - text.cbegin());
        };
        const qsizetype from = breakAt();
        if (from == text.size())
            return Acceptable;
        if (cursor > from) {
            text.remove(from, cursor - from);
            cursor = int(from);
        }
        // Only a text that held a break before could still hold one here.
        text.truncate(breakAt());
        cursor = int(std::min<qsizetype>(cursor, text.size()));
        return Acceptable;
    }
};

bool isDigitOrMinus(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'-';
}

} // namespace

EditBox::EditBox(InputMode mode, QWidget* parent)
    : QLineEdit(parent)
    , mode_(mode)
{
    // Users paste long item lists; never cut a text short.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new SingleLineValidator(this));
    setReadOnly(mode == InputMode::ReadOnly);
}

QString EditBox::normalisedInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 magnitude = 0;
    constexpr qint64 kLimit = qint64(std::numeric_limits<qint32>::max()) + 1;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        magnitude = std::min(kLimit, magnitude * 10 + (text.at(i).unicode() - u'0'));
    qint64 value = negative ? -magnitude : magnitude;
    value = std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                               std::numeric_limits<qint32>::max());
    return value == 0 ? QString() : QString::number(value);
}

QString EditBox::keptOfTyped(const QString& typed) const
{
    if (mode_ != InputMode::DigitsOnly && mode_ != InputMode::Integer)
        return typed;
    QString kept;
    for (QChar c : typed) {
        if (!c.isPrint() || isDigitOrMinus(c))
            kept += c;
    }
    return kept;
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const QString typed = event->text();
    const QString kept = keptOfTyped(typed);
    if (shortcut || kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Each refused character goes; the others of the same key still count.
    event->accept();
    QString digits;
    for (QChar c : kept) {
        if (isDigitOrMinus(c))
            digits += c;
    }
    if (!digits.isEmpty() && !isReadOnly())
        insert(digits);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString kept = keptOfTyped(event->commitString());
    if (kept == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void EditBox::normalise()
{
    if (mode_ != InputMode::Integer)
        return;
    const QString normal = normalisedInteger(text());
    if (normal != text())
        setText(normal);
}

void EditBox::focusOutEvent(QFocusEvent* event)
{
    normalise();
    QLineEdit::focusOutEvent(event);
}

} // namespace orvandel
