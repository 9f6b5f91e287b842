#include "app/page_menu.h"

#include "app/author_page.h"
#include "pages/thaumcraft/aspects_page.h"
#include "pages/thaumcraft/loot_bag_page.h"

namespace orvandel {

std::vector<MenuEntry> pageMenu()
{
    // A page not built yet stays in its place, disabled.
    return {
        {{"切换", "植物魔法"}, nullptr},
        {{"切换", "神秘时代4", "奥术工作台合成部分"}, nullptr},
        {{"切换", "神秘时代4", "要素部分"}, aspectsPage},
        {{"切换", "神秘时代4", "注魔部分"}, nullptr},
        {{"切换", "神秘时代4", "坩埚部分"}, nullptr},
        {{"切换", "神秘时代4", "藏宝袋部分"}, lootBagPage},
        {{"切换", "BC管道", "镭射器部分"}, nullptr},
        {{"切换", "BC管道", "引擎部分"}, nullptr},
        {{"切换", "林业"}, nullptr},
        {{"切换", "热力膨胀"}, nullptr},
        {{"切换", "应用能源2"}, nullptr},
        {{"关于", "作者"}, authorPage},
    };
}

} // namespace orvandel
