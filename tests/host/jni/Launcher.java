package com.tamberworks.gameengine;

/** Where the test starts the bridge, as the game's library would be loaded: from a class of the game's own loader. */
public class Launcher {
    public static native void start();
}
