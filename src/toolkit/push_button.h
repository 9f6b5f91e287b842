#pragma once

#include <QPushButton>

namespace orvandel {

// A push button whose caption wraps onto more lines when it is wider than
// the button, as the designs expect of captions such as "切换无序合成" on a
// 56 px button. The caption itself stays one text.
class PushButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvandel
