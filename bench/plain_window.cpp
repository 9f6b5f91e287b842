/*
 * Builds a plain Qt window with the same controls, rectangles, captions, items and fonts as a
 * window design, and opens it the way a page is opened. buildPlainWindow makes a top-level window
 * with a fixed-size client area, creates each control through plainControl and applies its
 * designed font. openPlainWindowModal centres that window, makes it application-modal and deletes
 * it on close, then blocks in a local event loop until it is destroyed.
 */
#include "plain_window.h"

#include "toolkit/window.h"

#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace orvandel::bench {

namespace {

// Returns null for a timer and for any kind the switch does not handle; buildPlainWindow skips
// null results.
QWidget* plainControl(const ControlDesign& design, QWidget* parent)
{
    switch (design.kind) {
    case Kind::Label: {
        // Statement pieces such as "<" are shown as written, not as rich text.
        auto* label = new QLabel(design.text, parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Picture: {
        auto* label = new QLabel(parent);
        label->setPixmap(QPixmap(design.text));
        return label;
    }
    case Kind::EditBox: {
        auto* box = new QLineEdit(design.text, parent);
        box->setReadOnly(design.mode == InputMode::ReadOnly);
        return box;
    }
    case Kind::Button:
        return new QPushButton(design.text, parent);
    case Kind::GroupBox:
        return new QGroupBox(design.text, parent);
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(design.items);
        combo->setCurrentIndex(design.selected);
        return combo;
    }
    case Kind::Timer:
        // A timer has no widget, so it is only parented, which makes the window delete it.
        new QTimer(parent);
        return nullptr;
    }
    return nullptr;
}

void setDesignedFont(QWidget* widget, FontStyle style)
{
    // With no size and no bold, the inherited font is kept as it is; a size of zero or less keeps
    // the inherited size.
    if (style.pixelSize <= 0 && !style.bold)
        return;
    QFont font = widget->font();
    if (style.pixelSize > 0)
        font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    widget->setFont(font);
}

} // namespace

QWidget* buildPlainWindow(const WindowDesign& design)
{
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                            | Qt::WindowMinimizeButtonHint);
    window->setWindowTitle(design.title);
    auto* client = new QWidget(window);
    client->setGeometry(QRect(QPoint(0, 0), clientSizeFor(design)));
    window->setFixedSize(client->size());
    QHash<QString, QWidget*> groups;
    for (const ControlDesign& control : design.controls) {
        // A control whose parent is not a group box built earlier in the list is placed on the
        // client area.
        QWidget* parent = groups.value(control.parent, client);
        QWidget* widget = plainControl(control, parent);
        if (!widget)
            continue;
        widget->setGeometry(control.rect);
        setDesignedFont(widget, control.font);
        if (control.kind == Kind::GroupBox)
            groups.insert(control.name, widget);
    }
    return window;
}

void openPlainWindowModal(const WindowDesign& design)
{
    QPointer<QWidget> window = buildPlainWindow(design);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame adds to both sides and to the bottom, and the title bar adds to the top, so
        // the whole framed window ends up centred on the screen.
        const QSize outer = window->size() + QSize(2 * kFrameSide, kTitleBarHeight + kFrameSide);
        window->move(screen->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    window->show();
    // If the window is already gone once shown, the loop is skipped, because its quit could never
    // come.
    if (window)
        loop.exec();
}

} // namespace orvandel::bench
