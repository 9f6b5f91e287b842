/*
 * Test helpers that drive a built Window by control name: opening a page, clicking, typing,
 * pasting, moving focus and reading what is shown. Helpers that need a control fail the current
 * test with its name when the lookup finds none. MessageRecorder records and answers the program's
 * messages for as long as it lives.
 */
#include "support/harness.h"

#include "toolkit/edit_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>

namespace orvandel::testing {

MessageRecorder::MessageRecorder()
{
    // Each message is kept and answered from the queue, with Ok once it is empty; the previous
    // responder is put back on destruction, so nested recorders must end in reverse order.
    previous_ = setMessageResponder([this](const ShownMessage& message) {
        shown_.append(message);
        return answers_.isEmpty() ? Answer::Ok : answers_.dequeue();
    });
}

MessageRecorder::~MessageRecorder()
{
    setMessageResponder(previous_);
}

std::unique_ptr<Window> openPage(const WindowDesign& design)
{
    std::unique_ptr<Window> window = buildWindow(design);
    showCentred(window.get());
    window->activateWindow();
    return window;
}

void click(Window& window, const QString& button)
{
    auto* widget = window.controlAs<QAbstractButton>(button);
    // QVERIFY2 returns from this function on failure, so a missing control is never used.
    QVERIFY2(widget, qPrintable(button));
    QTest::mouseClick(widget, Qt::LeftButton);
}

void type(Window& window, const QString& box, const QString& text)
{
    auto* edit = window.controlAs<QLineEdit>(box);
    QVERIFY2(edit, qPrintable(box));
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void paste(Window& window, const QString& box, const QString& text)
{
    auto* edit = window.controlAs<QLineEdit>(box);
    QVERIFY2(edit, qPrintable(box));
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only the clipboard's text is kept and put back after the paste.
    const QString kept = clipboard->text();
    clipboard->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    clipboard->setText(kept);
}

void focusThrough(Window& window, const QString& box)
{
    auto* edit = window.controlAs<QLineEdit>(box);
    QVERIFY2(edit, qPrintable(box));
    QApplication::setActiveWindow(&window);
    // Focus goes in and straight out again, so the box handles both gaining and losing it.
    edit->setFocus(Qt::OtherFocusReason);
    // Any other focusable control takes the focus away.
    edit->clearFocus();
}

bool isShown(const Window& window, const QString& control)
{
    auto* widget = qobject_cast<QWidget*>(window.control(control));
    // Judged relative to the window, so a control counts as shown even while the window is hidden;
    // an unknown name or a non-widget gives false.
    return widget && widget->isVisibleTo(const_cast<Window*>(&window));
}

void checkTabReaches(Window& window, const QString& from, const QStringList& reached)
{
    auto* start = window.controlAs<QWidget>(from);
    QVERIFY2(start, qPrintable(from));
    start->setFocus();
    for (const QString& next : reached) {
        // Each Tab goes to whatever holds focus now, so the names must follow the tab chain in
        // order.
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QVERIFY2(window.focusWidget(), qPrintable("nothing has the focus instead of " + next));
        QCOMPARE(window.focusWidget()->objectName(), next);
    }
}

BoxRole roleInStatement(const Window& window, const QString& box)
{
    const auto* edit = window.controlAs<EditBox>(box);
    if (edit && (edit->mode() == InputMode::DigitsOnly || edit->mode() == InputMode::Integer))
        return BoxRole::Number;
    const QStringList names = window.controlNames();
    // Otherwise the nearest non-empty label before the box in controlNames order decides: ending
    // in "*" means a count, ending in a quote means text inside a string, anything else an item.
    for (qsizetype i = names.indexOf(box) - 1; i >= 0; --i) {
        const auto* label = window.controlAs<QLabel>(names.at(i));
        if (!label || label->text().isEmpty())
            continue;
        if (label->text().endsWith(u'*'))
            return BoxRole::Number;
        return label->text().endsWith(u'"') ? BoxRole::Text : BoxRole::Item;
    }
    return BoxRole::Item;
}

namespace {

bool showsCaption(const QObject* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull(); // a picture has no caption
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QGroupBox*>(control)
        || qobject_cast<const QComboBox*>(control);
}

} // namespace

void compareCaptions(const Window& window, const Captions& expected,
                     const QStringList& comparedElsewhere)
{
    QMap<QString, QString> shown;
    for (const QString& name : window.controlNames()) {
        QObject* control = window.control(name);
        if (showsCaption(control) && isShown(window, name) && !comparedElsewhere.contains(name))
            shown.insert(name, readText(window, name));
    }
    QStringList faults;
    for (const auto& [name, caption] : expected) {
        // take removes each compared name, so what remains in shown afterwards is a caption no
        // expectation covers.
        if (!shown.contains(name))
            faults << QString("%1: not shown, expected \"%2\"").arg(name, caption);
        else if (shown.take(name) != caption)
            faults << QString("%1: shows \"%2\", expected \"%3\"").arg(name, readText(window, name), caption);
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        faults << QString("%1: shows \"%2\", which the test does not compare").arg(it.key(), it.value());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

} // namespace orvandel::testing
