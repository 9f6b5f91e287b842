#include "app/splash_window.h"

#include "toolkit/accessibility.h"
#include "toolkit/operations.h"
#include "toolkit/window.h"

namespace orvandel {

namespace {

void startCountdown(Window& splash)
{
    setTimerPeriod(splash, "时钟1", 1000);
    setMinimizeButton(splash, false);
    focusForScreenReaders(splash, "标签2");
}

void tick(Window& splash)
{
    const QString shown = readText(splash, "标签2");
    if (shown == QLatin1String("0")) {
        closeWindow(splash);
        return;
    }
    writeText(splash, "标签2", QString::number(shown.toInt() - 1));
}

} // namespace

WindowDesign splashWindow()
{
    ControlDesign name = fragment("标签1", "Orvandel\n加载中...", {64, 56, 376, 112});
    name.font = {35, false};
    ControlDesign countdown = fragment("标签2", "3", {176, 184, 120, 72});
    countdown.font = {56, false};
    WindowDesign design{"Orvandel", {515, 324}, {name, countdown, timer("时钟1", tick)}};
    design.onCreated = startCountdown;
    // Read out with each second's caption, which is the countdown's name;
    // it has the focus, so a screen reader reads every new one.
    design.hints = {{"标签2", "启动倒计时（秒）"}};
    return design;
}

} // namespace orvandel
