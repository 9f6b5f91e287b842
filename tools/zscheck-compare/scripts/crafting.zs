// Crafting changes for the early game.
# Written the way pack makers write them: one grid row per line.
import minetweaker.item.IItemStack;
import minetweaker.item.IIngredient as Ingredient;

val ingotIron = <ore:ingotIron>;
val stick = <minecraft:stick>; // plain sticks
var plank = <ore:plankWood>; /* any plank */

recipes.remove(<minecraft:furnace>);
recipes.addShaped(<minecraft:furnace>, [
    [<minecraft:cobblestone>, <minecraft:cobblestone>, <minecraft:cobblestone>],
    [<minecraft:cobblestone>, null, <minecraft:cobblestone>], // the hole
    [<minecraft:cobblestone>, <minecraft:cobblestone>, <minecraft:cobblestone>]]);

recipes.addShaped(<minecraft:iron_pickaxe>,
    [[ingotIron, ingotIron, ingotIron],
     [null, stick, null],
     [null, stick, null]]);

recipes.addShapeless(<minecraft:planks> * 2, [<minecraft:log:*>]);
recipes.addShapeless(<IC2:itemPlates:4>,
    [<ore:ingotIron>, <ore:craftingToolForgeHammer>.transformDamage()]);

/* A block comment
   over several lines, with "quotes" and <brackets> inside. */
recipes.remove(<Thaumcraft:ItemResource:2>);

furnace.addRecipe(<minecraft:iron_ingot>, <minecraft:iron_ore>, 0.7);
furnace.remove(<minecraft:coal:1>);
