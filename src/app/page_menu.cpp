/*
 * Builds the main window's menu as a list of caption paths, each paired with the function that
 * makes that page's window design. The leading caption groups the entries, and entries sharing
 * more captions, such as the six under "神秘时代4", share that whole path.
 */
#include "app/page_menu.h"

#include "app/author_page.h"

#include "pages/applied_energistics/applied_energistics_page.h"
#include "pages/botania/botania_page.h"
#include "pages/buildcraft/engine_page.h"
#include "pages/buildcraft/laser_page.h"
#include "pages/forestry/forestry_page.h"
#include "pages/thaumcraft/arcane_workbench_page.h"
#include "pages/thaumcraft/elements_page.h"
#include "pages/thaumcraft/crucible_page.h"
#include "pages/thaumcraft/infusion_page.h"
#include "pages/thaumcraft/loot_bag_page.h"
#include "pages/thermal_expansion/thermal_expansion_page.h"





namespace orvandel {

// Returns a new list on each call. The crafting-table page is not in it, because mainWindowDesign
// uses that page as the main window itself.
std::vector<MenuEntry> pageMenu()
{
    // A page not built yet stays in its place, disabled.
    return {
        {{"切换", "植物魔法"}, botaniaPage},
        {{"切换", "神秘时代4", "奥术工作台合成部分"}, arcaneWorkbenchPage},
        {{"切换", "神秘时代4", "要素部分"}, elementsPage},
        {{"切换", "神秘时代4", "注魔部分"}, infusionPage},
        {{"切换", "神秘时代4", "坩埚部分"}, cruciblePage},
        {{"切换", "神秘时代4", "藏宝袋部分"}, lootBagPage},
        {{"切换", "BC管道", "镭射器部分"}, laserPage},
        {{"切换", "BC管道", "引擎部分"}, enginePage},
        {{"切换", "林业"}, forestryPage},
        {{"切换", "热力膨胀"}, thermalExpansionPage},
        {{"切换", "应用能源2"}, appliedEnergisticsPage},
        {{"关于", "作者"}, authorPage},
    };
}

} // namespace orvandel
