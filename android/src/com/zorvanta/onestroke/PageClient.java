package com.zorvanta.onestroke;

import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;
import android.webkit.WebView;
import android.webkit.WebViewClient;

/** The page's requests served from the assets; a link elsewhere opens outside the app. */
final class PageClient extends WebViewClient {
    private final AssetServer server;
    private final PageBridge bridge;

    PageClient(AssetServer server, PageBridge bridge) {
        this.server = server;
        this.bridge = bridge;
    }

    @Override
    public WebResourceResponse shouldInterceptRequest(WebView view, WebResourceRequest request) {
        return server.respond(request.getUrl());
    }

    @Override
    public boolean shouldOverrideUrlLoading(WebView view, WebResourceRequest request) {
        if (AssetServer.isOwn(request.getUrl())) return false;
        bridge.OpenLink(request.getUrl().toString());
        return true;
    }
}
