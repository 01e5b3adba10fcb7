import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Loads a class of the game with a class loader of the game's own, as an app's classes are loaded. */
public class AppLoader {
    public static Class<?> load(String folder, String name) throws Exception {
        URLClassLoader loader = new URLClassLoader(new URL[] {new File(folder).toURI().toURL()});
        return Class.forName(name, true, loader);
    }
}
