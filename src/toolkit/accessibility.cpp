#include "toolkit/accessibility.h"

#include "toolkit/atspi_gaps.h"
#include "toolkit/edit_box.h"
#include "toolkit/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

namespace orvandel {

namespace {

// A label: named by the caption it shows now, as Qt names labels, but a
// label that shows nothing (a blanked slot bracket, a separator the rule
// left out) is not exposed as showing.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shownText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->text().isEmpty() && label()->pixmap().isNull())
            state.invisible = true;
        return state;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(object()); }

    QString shownText() const
    {
        const QString text = label()->text();
        const Qt::TextFormat format = label()->textFormat();
        if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
};

// A text that assistive technology may read but not change. Without a
// caret or a selection of its own, unless a subclass offers them.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString shownText() const = 0;

    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return int(shownText().size()); }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
};

// A drop-down list that cannot be typed into. Qt names such a list by its
// picked item on Linux, which loses the row it stands in; here the name stays
// the one the list was given and the picked item is its value, also offered
// as its text, where screen readers look for what a list shows.
class ListAccessible final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString shownText() const override { return picked(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return picked();
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return list()->currentText();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }

    // The list of items, as Qt's own interface offers it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(object()); }

    // The picked item, or that none is picked yet, which a screen reader
    // would otherwise pass over in silence.
    QString picked() const
    {
        return list()->currentIndex() < 0 ? QStringLiteral("未选择") : list()->currentText();
    }
};

// An output box in the read-only mode: its text can be read, selected and
// copied, but it is not editable, and it offers no interface that writes.
class ReadOnlyTextAccessible final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ReadOnlyTextAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString shownText() const override { return box()->text(); }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    // Measured from the caret, the one place in the text a line edit tells,
    // so that a scrolled text is measured where it stands.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + metrics.horizontalAdvance(text.left(offset))
            - metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(object()); }
};

// The nearest container around a control that a screen reader passes over
// in silence: no name, a plain client area.
QWidget* silentContainerOf(QWidget* control)
{
    for (QWidget* widget = control->parentWidget(); widget; widget = widget->parentWidget()) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        if (reader && reader->role() == QAccessible::Client && reader->text(QAccessible::Name).isEmpty())
            return widget;
    }
    return nullptr;
}

void sendFocus(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Events about the controls of a window that is not shown are held back. A
// screen reader that hears of a control then asks for its states and keeps
// them: Orca keeps "not visible" for every control of the main window built
// during the splash, and Qt's bridge never reports "visible" later, so the
// controls would stay left out of its review. Unheard of, they are asked
// afresh once the window is up.
QAccessible::UpdateHandler& passOnHandler()
{
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
}

bool aboutHiddenWindow(const QAccessibleEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    return widget && !widget->isWindow() && !widget->window()->isVisible();
}

void passOnUnlessHidden(QAccessibleEvent* event)
{
    if (aboutHiddenWindow(event))
        return;
    if (const QAccessible::UpdateHandler next = passOnHandler()) {
        next(event);
        return;
    }
    // Qt reaches the platform only when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnUnlessHidden);
}

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        return new LabelAccessible(label);
    if (auto* list = qobject_cast<QComboBox*>(object); list && !list->isEditable())
        return new ListAccessible(list);
    // By the box's mode, not by QLineEdit::isReadOnly(): Qt asks for the
    // interface while the box is built, before it is made read-only.
    if (auto* box = qobject_cast<EditBox*>(object); box && box->mode() == InputMode::ReadOnly)
        return new ReadOnlyTextAccessible(box);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        passOnHandler() = QAccessible::installUpdateHandler(passOnUnlessHidden);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceBlankness(QLabel* label, bool wasBlank)
{
    if (label->text().isEmpty() == wasBlank || !label->isVisible())
        return;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(label, changed);
    QAccessible::updateAccessibility(&event);
}

void presentAfresh(QWidget* control)
{
    if (!control->hasFocus())
        return;
    QWidget* away = silentContainerOf(control);
    if (!away)
        return;
    sendFocus(away);
    sendFocus(control);
    // The last focus event a screen reader hears must not be the control's:
    // Orca drops a focus event when a later one for another object is
    // already waiting, and would drop the move away.
    sendFocusLost(QAccessible::queryAccessibleInterface(away));
}

void focusForScreenReaders(Window& window, const QString& control)
{
    auto* widget = window.controlAs<QWidget>(control);
    Q_ASSERT_X(widget, "focusForScreenReaders", qPrintable(control));
    if (!widget)
        return;
    widget->setFocusPolicy(Qt::TabFocus);
    widget->setFocus();
}

} // namespace orvandel
