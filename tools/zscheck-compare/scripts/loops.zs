import minetweaker.item.IItemStack;

# Remove every vanilla tool, then add them back with a different grid.
val tools = [
    <minecraft:wooden_pickaxe>,
    <minecraft:stone_pickaxe>,
    <minecraft:iron_pickaxe>,   # trailing comma below is fine
    <minecraft:diamond_pickaxe>,
] as IItemStack[];

for tool in tools {
    recipes.remove(tool);
}

val heads = {
    <minecraft:planks> : <minecraft:wooden_pickaxe>,
    <minecraft:cobblestone> : <minecraft:stone_pickaxe>,
} as IItemStack[IItemStack];

for material, tool in heads {
    recipes.addShaped(tool, [[material, material, material], [null, <minecraft:stick>, null], [null, <minecraft:stick>, null]]);
}

for i in 0 .. 4 {
    print("round " ~ i);
}

var count = 0;
for item in loadedMods["minecraft"].items {
    if (item.displayName == "") {
        count += 1;
    } else if count > 10 {
        print("many");
    } else {
        count = count + 2 * (3 - 1) % 4;
    }
}

val weights = {"common": 10, "rare": 2, "epic": 1};
print(weights["rare"] as string);
