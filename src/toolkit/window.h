#pragma once

#include "toolkit/design.h"

#include <QHash>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;
class QMenuBar;
class QScrollArea;

namespace orvandel {

// The frame a design's outer size includes: a Windows frame of 3 px on each
// side and a 23 px title bar; a main window's menu bar takes 20 px more.
inline constexpr int kFrameSide = 3;
inline constexpr int kTitleBarHeight = 23;
inline constexpr int kMenuBarHeight = 20;

// The size of the area the design's rectangles are relative to.
QSize clientSizeFor(const WindowDesign& design);

// A live window built from its design. Controls are found by their names;
// pages never keep pointers or variables of their own.
class Window final : public QWidget {
    Q_OBJECT
public:
    explicit Window(const WindowDesign& design);

    QObject* control(const QString& name) const;
    template <class T> T* controlAs(const QString& name) const
    {
        return qobject_cast<T*>(control(name));
    }
    QStringList controlNames() const { return order_; }
    QWidget* clientArea() const { return client_; }
    // The statement row a control stands in: 1 for the first row title and
    // what follows it, and so on; 0 before the first title. For whoever
    // drives the page (a test, a tool).
    int statementRow(const QWidget* control) const;
    // The name of the "输出语句" button that Enter in an input box presses;
    // empty for a box in no such row (an output box). For whoever drives the page.
    QString rowButton(const QWidget* box) const;
    QMenuBar* menuBar() const { return menuBar_; }

    // Changes a label's caption; a row title's new caption also reaches the
    // row's names and descriptions for screen readers.
    void setCaption(QLabel& label, const QString& text);

    // Shrinks the window to at most `room` (the screen's free area less the
    // frame) when it is larger: its client area then scrolls, unchanged,
    // below the menu bar. A window that fits keeps its designed size.
    void fitInto(const QSize& room);

    // Pages opened from the menu close on Escape, as their close button would.
    void setClosesOnEscape(bool closes) { closesOnEscape_ = closes; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void addControl(const ControlDesign& design);
    void addMenu(const std::vector<MenuEntry>& menu);
    void wireRows(const WindowDesign& design);
    QWidget* parentFor(const ControlDesign& design) const;
    void describeForReaders();
    void retitleRow(int row, const QString& title);

    // What a screen reader is told a control is, beside its row's title.
    struct ReaderRole {
        QWidget* control;
        int row;
        QString role;
    };

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QHash<QString, QObject*> controls_;
    QStringList order_;
    std::vector<ReaderRole> readerRoles_;
    std::vector<std::pair<const QWidget*, const QAbstractButton*>> rowButtons_; // input box, its row's button
    QList<QLabel*> rowTitles_; // row n's title at n - 1
    bool describedForReaders_ = false;
    bool draggable_ = false;
    bool closesOnEscape_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

// The one builder: a window with every control of its design, its onCreated
// handler already run, not yet shown.
std::unique_ptr<Window> buildWindow(const WindowDesign& design);

// Runs `then` once, from the event loop, after the widget's first paint.
void whenFirstPainted(QWidget* widget, std::function<void()> then);

// Shows the window centred on its screen.
void showCentred(QWidget* window);

// Of the installed families that cover Simplified Chinese, the one the
// interface uses: the first of the system's usual Chinese fonts that is
// installed (on Linux WenQuanYi Micro Hei, else Noto Sans CJK SC; on Windows
// Microsoft YaHei UI, Microsoft YaHei, SimSun), else the first; empty when
// there is none.
QString preferredChineseFamily(const QStringList& chineseFamilies);
// That choice among the families installed on this machine.
QString interfaceFontFamily();

// The application's look: the Fusion style and `family` (the platform's
// default family when empty), 12 px high.
void applyAppearance(const QString& family);
// The same with interfaceFontFamily().
void applyDefaultAppearance();

} // namespace orvandel
