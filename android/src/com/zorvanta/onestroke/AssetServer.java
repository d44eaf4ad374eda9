package com.zorvanta.onestroke;

import android.content.res.AssetManager;
import android.net.Uri;
import android.webkit.WebResourceResponse;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.util.Collections;
import java.util.Map;

/** Answers the page's requests to the app's own origin from the APK's assets. */
final class AssetServer {
    private static final Map<String, String> NO_HEADERS = Collections.emptyMap();
    private final AssetManager assets;

    AssetServer(AssetManager assets) {
        this.assets = assets;
    }

    static boolean isOwn(Uri url) {
        return "https".equals(url.getScheme()) && SiteFiles.HOST.equals(url.getHost());
    }

    /** Null for another origin: the WebView's own handling, which has no network in this app. */
    WebResourceResponse respond(Uri url) {
        if (!isOwn(url)) return null;
        String asset = SiteFiles.assetFor(url.getPath());
        if (asset == null) return notFound();
        String mimeType = SiteFiles.mimeType(asset);
        try {
            return new WebResourceResponse(mimeType, SiteFiles.encoding(mimeType), 200, "OK", NO_HEADERS,
                                           assets.open(asset));
        } catch (IOException e) {
            return notFound();
        }
    }

    // Every request of the origin gets an answer, so none falls through to the network.
    private static WebResourceResponse notFound() {
        return new WebResourceResponse("text/plain", "utf-8", 404, "Not Found", NO_HEADERS,
                                       new ByteArrayInputStream(new byte[0]));
    }
}
