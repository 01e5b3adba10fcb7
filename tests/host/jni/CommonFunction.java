package com.tamberworks.gameengine;

/** A small platform side. It notes what it is told, and gives the notes as its scheduled notifications. */
public class CommonFunction {
    private static final CommonFunction instance = new CommonFunction();
    private String notes = "";

    public static CommonFunction getInstance() { return instance; }

    private void note(Object... values) { notes += java.util.Arrays.toString(values); }

    public String getScheduledNotifications() { return notes; }
    public boolean isAppInstalled(String name) { return name.equals("天気😀é"); }
    public int getMemorySize() { return -4096; }
    public long getCurrentTime() { return 5_000_000_000L; }
    public String getADID() { return "天気😀é\ud800"; }
    public String getModelName() { return null; }
    public String getOSVersion() { throw new IllegalStateException(); }
    /** Of the wrong type. */
    public int isTablet() { return 1; }
    /** The name of the asking thread. A thread that enters the machine anew gets a new one. */
    public String getCountryCode() { return Thread.currentThread().getName(); }
    /** Whether a thread of that name is in the machine. */
    public boolean isNotificationScheduled(String thread) {
        return Thread.getAllStackTraces().keySet().stream().anyMatch(each -> each.getName().equals(thread));
    }

    public void scheduleNotification(String text, String name, int minutes, int seconds, boolean repeats, int badge) {
        note(text, name, minutes, seconds, repeats, badge);
    }
    public void createAdmobBanner(int id, String unit, float x, float y, float width, float height,
                                  float right, float top, float frameWidth, float frameHeight) {
        note(id, unit, x, y, width, height, right, top, frameWidth, frameHeight);
    }
    public void showDialogAds(String tag, String title, String message, String cancel, String ok, String page) {
        note(tag, title, message, cancel, ok, page);
    }

    public void setCommonCallback(boolean registered) { note("common", registered); }
    public void setInterstitialCallback(boolean registered) { note("interstitial", registered); }
    public void setVideoCallback(boolean registered) { note("video", registered); }
    public void setNetworkCallback(boolean registered) { note("network", registered); }

    public void showAnyThinkVideo() throws InterruptedException {
        Thread thread = new Thread(() -> {
            onAdsVideoReady();
            onAdsVideoStarted();
            onAdsVideoReward();
            onAdsVideoClosed();
            onAdsVideoFailed();
            onCommonCallback("鍵😀", null);
            onNetworkConnection(true, "url");
        });
        thread.start();
        thread.join();
    }

    // The interstitial's natives are left out, so that registering them fails.
    private native void onCommonCallback(String key, String value);
    private native void onNetworkConnection(boolean connected, String text);
    private native void onAdsVideoReady();
    private native void onAdsVideoStarted();
    private native void onAdsVideoReward();
    private native void onAdsVideoClosed();
    private native void onAdsVideoFailed();
}
