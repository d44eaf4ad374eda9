package com.zorvanta.onestroke;

/**
 * Where the browser build lives inside the app: its files are the APK's assets under "web/",
 * served to the page from a local https origin (web storage and wasm need a real origin).
 */
public final class SiteFiles {
    public static final String HOST = "appassets.androidplatform.net";
    public static final String START_URL = "https://" + HOST + "/index.html";
    private static final String ASSET_FOLDER = "web/";

    private SiteFiles() {
    }

    /** The asset a path of the origin names, or null for one that names none (".." included). */
    public static String assetFor(String urlPath) {
        if (urlPath == null || !urlPath.startsWith("/")) return null;
        String path = urlPath.substring(1);
        if (path.isEmpty() || path.endsWith("/")) path += "index.html";
        for (String segment : path.split("/", -1))
            if (segment.isEmpty() || segment.equals(".") || segment.equals("..")) return null;
        return ASSET_FOLDER + path;
    }

    /** The content type a browser expects for the file (wasm compiles while streaming only so). */
    public static String mimeType(String name) {
        String extension = name.substring(name.lastIndexOf('.') + 1).toLowerCase(java.util.Locale.ROOT);
        switch (extension) {
        case "html": return "text/html";
        case "js": case "mjs": return "text/javascript";
        case "wasm": return "application/wasm";
        case "json": return "application/json";
        case "webmanifest": return "application/manifest+json";
        case "css": return "text/css";
        case "txt": return "text/plain";
        case "svg": return "image/svg+xml";
        case "png": return "image/png";
        case "ico": return "image/x-icon";
        case "ttf": return "font/ttf";
        default: return "application/octet-stream";
        }
    }

    /** The character set of a text type (the build writes UTF-8), null for binary data. */
    public static String encoding(String mimeType) {
        boolean text = mimeType.startsWith("text/") || mimeType.endsWith("json") || mimeType.endsWith("+xml");
        return text ? "utf-8" : null;
    }

    /** Whether a link may be handed to the phone's browser or store app: http and https only. */
    public static boolean isWebLink(String url) {
        return url != null && (url.regionMatches(true, 0, "https://", 0, 8) || url.regionMatches(true, 0, "http://", 0, 7));
    }
}
