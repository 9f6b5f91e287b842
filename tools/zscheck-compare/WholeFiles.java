package zscheck;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;

/**
 * Parses each named file as one script with zscheck's parser, in one JVM, and
 * prints "FILE<TAB>OK" or "FILE<TAB>ERROR <messages>" (as zscheck --file
 * --positions prints them). A developer's tool for comparing whole scripts.
 */
public final class WholeFiles {
    public static void main(String[] args) throws Exception {
        for (String name : args) {
            String text = new String(Files.readAllBytes(Paths.get(name)), StandardCharsets.UTF_8);
            if (text.startsWith("\uFEFF")) {
                text = text.substring(1);
            }
            ZsCheck.Result result = ZsCheck.check(text, true);
            System.out.println(name + "\t" + ZsCheck.format(result, false));
        }
    }
}
