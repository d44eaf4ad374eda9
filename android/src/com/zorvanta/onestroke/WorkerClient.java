package com.zorvanta.onestroke;

import android.webkit.ServiceWorkerClient;
import android.webkit.WebResourceRequest;
import android.webkit.WebResourceResponse;

/** The page's service worker fetches the same files the page does, from the assets. */
final class WorkerClient extends ServiceWorkerClient {
    private final AssetServer server;

    WorkerClient(AssetServer server) {
        this.server = server;
    }

    @Override
    public WebResourceResponse shouldInterceptRequest(WebResourceRequest request) {
        return server.respond(request.getUrl());
    }
}
