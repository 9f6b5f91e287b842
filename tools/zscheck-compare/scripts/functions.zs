// Helpers first, then their use.
import minetweaker.item.IItemStack;
import minetweaker.item.IIngredient;

function plate(output as IItemStack, input as IIngredient) {
    recipes.addShapeless(output, [input, input]);
}

function gear(output as IItemStack, input as IIngredient, middle as IIngredient) as bool {
    recipes.addShaped(output, [
        [null, input, null],
        [input, middle, input],
        [null, input, null]]);
    return true;
}

plate(<IC2:itemPlates:4>, <ore:ingotIron>);
val done = gear(<BuildCraft|Core:ironGearItem>, <ore:ingotIron>, <BuildCraft|Core:stoneGearItem>);

recipes.addShaped(<minecraft:bucket>, [[<ore:ingotIron>, null, <ore:ingotIron>], [null, <ore:ingotIron>, null]],
    function(output, inputs, crafting) {
        return output.withTag({display: {Name: "Bucket"}});
    });

val isTrue = done ? "yes" : "no";
val negative = -5 + -2.5;
val check = !done && (negative < 0 || negative >= 10);
mods.botania.Brew.addRecipe([<minecraft:nether_wart>, <minecraft:sugar>], "speed");
mods.thaumcraft.Aspects.add(<minecraft:stone:3>, "ignis 4, terra 2");
mods.thermalexpansion.Smelter.addRecipe(4000, <minecraft:iron_ingot>, <minecraft:sand>, <ThermalFoundation:material:64> * 2);
