// Constructs only the newer parser takes.
global limit as int = 10;
static name = "pack";
val hex = 0x1F;
val big = 5000000000L;
val half = 1.5f;
val full = 2.5d;
val empty = {};
var n = 0;
while n < limit {
    n += 1;
    if n == 5 {
        break;
    }
}
val has1 = [1, 2] has 1;
val kind = n instanceof int;
for i in 1 to 3 {
    print(i);
}
$expand IItemStack$shiny() as IItemStack {
    return this;
}
function callTwice(f as function(int)void) {
    f(1);
    f(2);
}
function defaults(a as int, b as int = 2) {
    print(a + b);
}
