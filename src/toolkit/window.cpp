#include "toolkit/window.h"

#include "platform/platform.h"
#include "toolkit/accessibility.h"

#include "toolkit/caption_fit.h"
#include "toolkit/edit_box.h"
#include "toolkit/operations.h"
#include "toolkit/push_button.h"
#include "toolkit/reader_activation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>

namespace orvandel {

namespace {

constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
    | Qt::WindowMinimizeButtonHint;

void applyFont(QWidget* widget, FontStyle style)
{
    if (style.pixelSize <= 0 && !style.bold)
        return;
    QFont font = widget->font();
    if (style.pixelSize > 0)
        font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    widget->setFont(font);
}

QLabel* makeLabel(const ControlDesign& design, QWidget* parent)
{
    auto* label = new QLabel(design.text, parent);
    // Captions are statement pieces such as "<" or "&": never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* makePicture(const ControlDesign& design, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(design.text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QComboBox* makeComboBox(const ControlDesign& design, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->addItems(design.items);
    combo->setCurrentIndex(design.selected);
    // An item picked with the arrow keys is read out.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { presentAfresh(combo); });
    return combo;
}

bool isRowTitle(const ControlDesign& design)
{
    return design.kind == Kind::Label && design.font.bold && design.font.pixelSize == kTitleFont.pixelSize;
}

// A caption may pad "输出语句" with spaces to sit clear of a label it covers.
bool isOutputButton(const ControlDesign& design)
{
    return design.kind == Kind::Button && design.text.trimmed() == QStringLiteral("输出语句");
}

// The group boxes that hold a design's output boxes.
QStringList outputGroupsOf(const WindowDesign& design)
{
    QStringList groups;
    for (const ControlDesign& c : design.controls) {
        if (c.kind == Kind::GroupBox && c.text == kOutputGroupCaption)
            groups << c.name;
    }
    return groups;
}

// What a screen reader says a control is, beside its row's title.
QString roleOf(const ControlDesign& design, bool inRow)
{
    switch (design.kind) {
    case Kind::Label:
        if (isRowTitle(design))
            return QStringLiteral("标题");
        return inRow ? QStringLiteral("语句片段") : QStringLiteral("文字");
    case Kind::Picture:
        return QStringLiteral("图片");
    case Kind::EditBox:
        return design.mode == InputMode::ReadOnly ? QStringLiteral("语句输出框") : QStringLiteral("输入框");
    case Kind::Button:
        return isOutputButton(design) ? QStringLiteral("生成本行的语句") : QStringLiteral("按钮");
    case Kind::GroupBox:
        return QStringLiteral("分组框");
    case Kind::ComboBox:
        return QStringLiteral("下拉列表");
    case Kind::Timer:
        break;
    }
    return {};
}

// Labels, buttons and group boxes show a caption, and Qt names them by it,
// whatever it is now; their row and role go in the description instead.
bool namedByCaption(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget);
}

// Where "<row> <role>" goes: the description of a control named by its
// caption, the name of any other.
void setRowContext(QWidget* widget, const QString& row, const QString& role)
{
    const QString context = row + QChar(u' ') + role;
    if (namedByCaption(widget))
        widget->setAccessibleDescription(context);
    else
        widget->setAccessibleName(context);
}

// What a control without a caption is, in the user's words.
QString descriptionOf(const ControlDesign& design, const QString& role, const QString& hint)
{
    if (!hint.isEmpty())
        return hint;
    if (design.kind == Kind::EditBox && design.mode == InputMode::ReadOnly)
        return QStringLiteral("输出的语句");
    return role;
}

} // namespace

QSize clientSizeFor(const WindowDesign& design)
{
    const int menu = design.menu.empty() ? 0 : kMenuBarHeight;
    return design.outerSize - QSize(2 * kFrameSide, kTitleBarHeight + kFrameSide + menu);
}

Window::Window(const WindowDesign& design)
    : QWidget(nullptr, kFrameFlags)
    , draggable_(design.draggableByClientArea)
{
    installAccessibleInterfaces();
    setWindowTitle(design.title);
    int top = 0;
    if (!design.menu.empty()) {
        addMenu(design.menu);
        // The design's height, whatever the font would ask for, so that the
        // window keeps its designed outer size.
        top = kMenuBarHeight;
        menuBar_->setGeometry(0, 0, clientSizeFor(design).width(), top);
        fitMenuBar(menuBar_);
    }
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setGeometry(QRect(QPoint(0, top), clientSizeFor(design)));
    setFixedSize(client_->width(), top + client_->height());
    for (const ControlDesign& control : design.controls)
        addControl(control);
    wireRows(design);
    // Once every control is in place, so each caption knows what covers it.
    fitCaptions(client_);
}

void Window::fitInto(const QSize& room)
{
    const int top = menuBar_ ? menuBar_->height() : 0;
    const QSize designed(client_->width(), top + client_->height());
    if (designed.boundedTo(room) == designed && !scroll_)
        return;
    // Room for the scroll bar across a side that scrolls, where there is
    // room for it, so the other side need not scroll as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize wanted = designed;
    if (designed.width() > room.width())
        wanted.rheight() += bar;
    if (designed.height() > room.height())
        wanted.rwidth() += bar;
    const QSize size = wanted.boundedTo(room);
    if (!scroll_) {
        // The client area keeps its designed size and layout; only the
        // window around it gets smaller and lets it scroll.
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("clientScroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidget(client_);
        scroll_->show();
    }
    setFixedSize(size);
    scroll_->setGeometry(0, top, size.width(), size.height() - top);
    if (menuBar_)
        menuBar_->setGeometry(0, 0, size.width(), top);
}

QObject* Window::control(const QString& name) const
{
    return controls_.value(name, nullptr);
}

QWidget* Window::parentFor(const ControlDesign& design) const
{
    if (design.parent.isEmpty())
        return client_;
    auto* group = qobject_cast<QWidget*>(control(design.parent));
    Q_ASSERT_X(group, "Window", "a group box must come before the controls it holds");
    return group ? group : client_;
}

void Window::addControl(const ControlDesign& design)
{
    QObject* object = nullptr;
    QWidget* parent = parentFor(design);
    switch (design.kind) {
    case Kind::Label:
        object = makeLabel(design, parent);
        break;
    case Kind::Picture:
        object = makePicture(design, parent);
        break;
    case Kind::EditBox: {
        auto* box = new EditBox(design.mode, parent);
        if (!design.text.isEmpty()) // a box starts empty, and setting its text costs a layout
            box->setText(design.text);
        object = box;
        break;
    }
    case Kind::Button: {
        auto* button = new PushButton(design.text, parent);
        // Enter in a box must not press some other row's button.
        button->setAutoDefault(false);
        const Handler onClick = design.event;
        connect(button, &QPushButton::clicked, this, [this, onClick] {
            if (onClick)
                onClick(*this);
        });
        object = button;
        break;
    }
    case Kind::GroupBox:
        object = new QGroupBox(design.text, parent);
        break;
    case Kind::ComboBox:
        object = makeComboBox(design, parent);
        break;
    case Kind::Timer: {
        auto* timer = new QTimer(this);
        const Handler onTick = design.event;
        connect(timer, &QTimer::timeout, this, [this, onTick] {
            if (onTick)
                onTick(*this);
        });
        object = timer;
        break;
    }
    }
    object->setObjectName(design.name);
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setGeometry(design.rect);
        applyFont(widget, design.font);
    }
    Q_ASSERT_X(!controls_.contains(design.name), "Window", "control names are unique per window");
    controls_.insert(design.name, object);
    order_.append(design.name);
}

// A statement row runs, in design order, from its bold title to the next one.
// Each control is described by its row and role (see setRowContext); Enter
// in a row's input box does what the row's "输出语句" button does.
void Window::wireRows(const WindowDesign& design)
{
    QList<EditBox*> boxes;
    QAbstractButton* output = nullptr;
    const auto closeRow = [&] {
        for (EditBox* box : std::as_const(boxes)) {
            if (!output)
                break;
            rowButtons_.emplace_back(box, output);
            connect(box, &QLineEdit::returnPressed, output, [box, output] {
                box->normalise();
                output->click();
            });
        }
        boxes.clear();
        output = nullptr;
    };
    int rowNumber = 0; // rows may share a title; the number tells them apart
    const QStringList outputGroups = outputGroupsOf(design);
    for (const ControlDesign& control : design.controls) {
        if (isRowTitle(control)) {
            closeRow();
            ++rowNumber;
            rowTitles_.append(controlAs<QLabel>(control.name));
        }
        auto* widget = qobject_cast<QWidget*>(this->control(control.name));
        if (!widget)
            continue;
        // An output box is named as one even where it also takes typing.
        const bool outputBox = control.kind == Kind::EditBox
            && (control.mode == InputMode::ReadOnly
                || (!control.parent.isEmpty() && outputGroups.contains(control.parent)));
        const bool takesTyping = outputBox && control.mode != InputMode::ReadOnly;
        ControlDesign typingOutput; // copied only for such a box
        if (takesTyping) {
            typingOutput = control;
            typingOutput.mode = InputMode::ReadOnly;
        }
        const ControlDesign& described = takesTyping ? typingOutput : control;
        const QString hint = design.hints.value(control.name);
        const QString role = roleOf(described, rowNumber > 0);
        if (namedByCaption(widget)) {
            readerRoles_.push_back({widget, rowNumber, hint.isEmpty() ? role : hint});
        } else {
            readerRoles_.push_back({widget, rowNumber, role});
            widget->setAccessibleDescription(descriptionOf(described, role, hint));
        }
        if (!hint.isEmpty() && control.kind != Kind::Label)
            widget->setToolTip(hint);
        auto* box = qobject_cast<EditBox*>(widget);
        if (box && !outputBox)
            boxes << box;
        if (isOutputButton(control))
            output = qobject_cast<QAbstractButton*>(widget);
    }
    closeRow();
    whenReadersListen(this, [this] { describeForReaders(); });
}

int Window::statementRow(const QWidget* control) const
{
    for (const ReaderRole& reader : readerRoles_) {
        if (reader.control == control)
            return reader.row;
    }
    return 0;
}

QString Window::rowButton(const QWidget* box) const
{
    for (const auto& [input, button] : rowButtons_) {
        if (input == box)
            return button->objectName();
    }
    return {};
}

// Each control's row, by the title the row shows now (the window's title
// before the first row), and its role.
void Window::describeForReaders()
{
    describedForReaders_ = true;
    for (const ReaderRole& reader : std::as_const(readerRoles_)) {
        const QString row = reader.row == 0 ? windowTitle() : rowTitles_.at(reader.row - 1)->text();
        setRowContext(reader.control, row, reader.role);
    }
}

void Window::setCaption(QLabel& label, const QString& text)
{
    const bool wasBlank = label.text().isEmpty();
    label.setText(text); // Qt announces the new name
    announceBlankness(&label, wasBlank);
    presentAfresh(&label); // the splash countdown, which has the focus
    // Until a screen reader listens, rows are described when one starts.
    const qsizetype title = rowTitles_.indexOf(&label);
    if (title >= 0 && describedForReaders_)
        retitleRow(int(title) + 1, text);
}

// A row's new title reaches whatever names or describes the row's controls.
void Window::retitleRow(int row, const QString& title)
{
    for (const ReaderRole& reader : std::as_const(readerRoles_)) {
        if (reader.row == row)
            setRowContext(reader.control, title, reader.role);
    }
}

void Window::addMenu(const std::vector<MenuEntry>& menu)
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    QHash<QString, QMenu*> menus; // by the path that leads to them
    for (const MenuEntry& entry : menu) {
        QMenu* parentMenu = nullptr;
        QString key;
        for (qsizetype i = 0; i + 1 < entry.path.size(); ++i) {
            key += entry.path.at(i) + QChar(u'\x1f');
            QMenu*& sub = menus[key];
            if (!sub) {
                sub = parentMenu ? parentMenu->addMenu(entry.path.at(i))
                                 : menuBar_->addMenu(entry.path.at(i));
                sub->setObjectName(entry.path.at(i));
            }
            parentMenu = sub;
        }
        QAction* action = parentMenu ? parentMenu->addAction(entry.path.last())
                                     : menuBar_->addAction(entry.path.last());
        action->setObjectName(entry.path.last());
        action->setEnabled(entry.page != nullptr);
        if (const PageFactory page = entry.page)
            connect(action, &QAction::triggered, this, [page] { openPageModal(page()); });
    }
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (closesOnEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    if (draggable_ && event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

std::unique_ptr<Window> buildWindow(const WindowDesign& design)
{
    auto window = std::make_unique<Window>(design);
    if (design.onCreated)
        design.onCreated(*window);
    return window;
}

namespace {
class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget* widget, std::function<void()> then)
        : QObject(widget)
        , then_(std::move(then))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the paint finishes and reaches the screen first.
            QTimer::singleShot(0, parent(), std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
} // namespace

void whenFirstPainted(QWidget* widget, std::function<void()> then)
{
    new FirstPaintWatcher(widget, std::move(then));
}

void showCentred(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QSize frame(2 * kFrameSide, kTitleBarHeight + kFrameSide);
        const QRect area = screen->availableGeometry();
        if (auto* built = qobject_cast<Window*>(window))
            built->fitInto(area.size() - frame);
        const QSize outer = window->size() + frame;
        // A window as large as the area starts at its top-left corner, so
        // its title bar stays reachable.
        const QPoint corner = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
        window->move(std::max(corner.x(), area.left()), std::max(corner.y(), area.top()));
    }
    window->show();
}

QString preferredChineseFamily(const QStringList& chineseFamilies)
{
    for (const QString& preferred : platform::preferredChineseFamilies()) {
        if (chineseFamilies.contains(preferred))
            return preferred;
    }
    return chineseFamilies.value(0);
}

QString interfaceFontFamily()
{
    // Qt's font database is what the system reports as installed.
    return preferredChineseFamily(QFontDatabase::families(QFontDatabase::SimplifiedChinese));
}

void applyAppearance(const QString& family)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void applyDefaultAppearance()
{
    applyAppearance(interfaceFontFamily());
}

} // namespace orvandel
