#loader crafttweaker
/* Newer constructs in depth: classes, expansions, globals and lambdas. */
import crafttweaker.item.IItemStack;

global counter as int = 0;
static label as string = "pack";

// zscheck writes a class as it reads it and cannot compile one that does
// anything, so the class here only declares.
zenClass Recipe {
    var output as IItemStack;
    static made as int;
}

$expand IItemStack$twice() as IItemStack {
    return this * 2;
}

val make = function(a as int, b as int) as int {
    return a * b + 0x10 - 5L;
};

var total = 0;
while total < 100 {
    total += make(2, 3);
    if total % 7 == 0 {
        continue;
    }
    if total > 90 {
        break;
    }
}

val ranks = [1, 2, 3];
if ranks has 2 && !(total instanceof string) {
    for r in 1 to 3 {
        print("rank " ~ r);
    }
}
version 1;
val member = ranks.version;
val longOne = 9223372036854775807;
val small = -9223372036854775808;
val e = 1.0e-3;
val f = 2.5F;
