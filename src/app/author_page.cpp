/*
 * Describes the author window: a background picture, a two-line credit and three name fragments,
 * all at fixed positions in a 443 by 267 window.
 */
#include "app/author_page.h"

namespace orvandel {

WindowDesign authorPage()
{
    // The credit is built into a local first so that its font can be set before it joins the
    // control list.
    ControlDesign credit = titleLabel("标签1", "Orvandel 配方语句生成器\n制作", {192, 144, 200, 32});
    credit.font = {16, true};
    return {"Orvandel - 作者信息",
            {443, 267},
            {
                picture("背景", ":/orvandel/author.png", {0, 0, 450, 222}),
                credit,
                fragment("标签3", "青岚", {200, 192, 48, 24}),
                fragment("标签4", "墨白", {280, 192, 32, 24}),
                fragment("标签2", "星河", {336, 192, 32, 24}),
            }};
}

} // namespace orvandel
