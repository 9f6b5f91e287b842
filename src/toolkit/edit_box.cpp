#include "toolkit/edit_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace orvandel {

namespace {

bool isLineSeparator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85)
        || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A control character that no box takes; the tab stays, as typed text keeps it.
bool isRefusedControl(QChar c)
{
    return (c < u'\x20' && c != u'\t') || c == u'\x7f';
}

bool needsOneLine(QChar c)
{
    return isLineSeparator(c) || isRefusedControl(c);
}

// The one-line rule: control characters go, each run of line and paragraph
// separators becomes one space, and separators at either end go. `cursor`,
// when given, is carried over to the same place in the result.
QString asOneLine(const QString& text, int* cursor = nullptr)
{
    if (std::none_of(text.cbegin(), text.cend(), needsOneLine))
        return text;
    QString line;
    line.reserve(text.size());
    bool spacePending = false;
    qsizetype cursorAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (cursor && i == *cursor)
            cursorAt = line.size() + (spacePending ? 1 : 0);
        const QChar c = text.at(i);
        if (isLineSeparator(c))
            spacePending = !line.isEmpty();
        if (needsOneLine(c))
            continue;
        if (spacePending)
            line += QChar(u' ');
        spacePending = false;
        line += c;
    }
    if (cursor)
        *cursor = int(cursorAt < 0 ? line.size() : std::min(cursorAt, line.size()));
    return line;
}

// Digits-only and integer boxes hold ASCII: any decimal digit (full-width,
// Arabic-Indic, ...) becomes 0-9 and the full-width minus "-". Everything
// else stays as it is, unpaired surrogates included.
QString withAsciiDigits(const QString& text)
{
    const auto foreign = [](QChar c) {
        return c.unicode() > 0x7f && (c.isDigit() || c.isSurrogate() || c == QChar(0xff0d));
    };
    if (std::none_of(text.cbegin(), text.cend(), foreign))
        return text;
    QString ascii;
    ascii.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t point = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        if (point > 0x7f && QChar::isDigit(point))
            ascii += QChar(u'0' + QChar::digitValue(point));
        else if (point == 0xff0d)
            ascii += QChar(u'-');
        else
            ascii += QStringView(text).mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return ascii;
}

// Runs after every change of the text, whatever made it (writeText, an input
// method, a path the box does not handle itself): what a paste would keep.
class OneLineValidator final : public QValidator {
public:
    OneLineValidator(bool asciiDigits, QObject* parent)
        : QValidator(parent)
        , asciiDigits_(asciiDigits)
    {
    }

    State validate(QString& text, int& cursor) const override
    {
        text = asOneLine(text, &cursor);
        if (asciiDigits_) {
            text = withAsciiDigits(text);
            cursor = std::min(cursor, int(text.size()));
        }
        return Acceptable;
    }

private:
    bool asciiDigits_;
};

bool isDigitOrMinus(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'-';
}

// Keys such as Backspace, Enter or Escape carry only control characters.
bool isControlKey(const QString& typed)
{
    return std::all_of(typed.cbegin(), typed.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

EditBox::EditBox(InputMode mode, QWidget* parent)
    : QLineEdit(parent)
    , mode_(mode)
{
    // Users paste long item lists; never cut a text short.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(numeric(), this));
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
    QString kept = asOneLine(typed);
    if (!numeric())
        return kept;
    kept = withAsciiDigits(kept);
    kept.removeIf([](QChar c) { return !isDigitOrMinus(c); });
    return kept;
}

QString EditBox::keptOfPasted(const QString& pasted) const
{
    const QString line = asOneLine(pasted);
    return numeric() ? withAsciiDigits(line) : line;
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteFrom(QClipboard::Clipboard);
        return;
    }
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const QString typed = event->text();
    const QString kept = keptOfTyped(typed);
    if (shortcut || kept == typed || isControlKey(typed)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Each refused character goes; the others of the same key still count.
    event->accept();
    if (!kept.isEmpty() && !isReadOnly())
        insert(kept);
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

void EditBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard && clipboard->supportsSelection()) {
        // The primary selection, pasted where the middle button pressed.
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste entry is the action wired to QLineEdit::paste, which
    // would bypass the one-line rule: wire it to the box's own paste.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) // as QLineEdit wires it
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void EditBox::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QString dropped = data && data->hasText() ? data->text() : QString();
    const QString kept = keptOfPasted(dropped);
    if (kept == dropped) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The same drop, carrying what a paste of the text would keep.
    QMimeData one;
    one.setText(kept);
    QDropEvent same(event->position(), event->possibleActions(), &one, event->buttons(),
                    event->modifiers(), event->type());
    same.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&same);
    event->setDropAction(same.dropAction());
    event->setAccepted(same.isAccepted());
}

void EditBox::pasteFrom(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (isReadOnly() || !clipboard)
        return;
    insertAsOneStep(keptOfPasted(clipboard->text(mode)));
}

void EditBox::insertAsOneStep(const QString& text)
{
    if (text.isEmpty() && !hasSelectedText())
        return;
    closeUndoStep();
    insert(text);
    closeUndoStep();
}

// QLineEdit starts a new undo step whenever its cursor moves and offers no
// other way to mark one: move the cursor away and back. (Removing a
// selection starts a step of its own.)
void EditBox::closeUndoStep()
{
    if (hasSelectedText() || text().isEmpty())
        return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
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
