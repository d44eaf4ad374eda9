package com.zorvanta.onestroke;

import static org.junit.Assert.assertEquals;

import org.junit.Test;

public class SiteFilesTest {
    @Test
    public void pathsOfTheOriginNameAssetsOfTheSite() {
        String[][] cases = {
            {"/", "web/index.html"},
            {"/index.html", "web/index.html"},
            {"/zorvanta.wasm", "web/zorvanta.wasm"},
            {"/icons/192.png", "web/icons/192.png"},
            {"/icons/", "web/icons/index.html"},
            {"/../secret", null},
            {"/icons/../../x", null},
            {"/./index.html", null},
            {"//index.html", null},
            {"index.html", null},
            {"", null},
            {null, null},
        };
        for (String[] c : cases) assertEquals(c[0], c[1], SiteFiles.assetFor(c[0]));
    }

    @Test
    public void eachFileHasTheContentTypeABrowserExpects() {
        String[][] cases = {
            {"web/index.html", "text/html", "utf-8"},
            {"web/zorvanta.js", "text/javascript", "utf-8"},
            {"web/zorvanta.wasm", "application/wasm", null},
            {"web/zorvanta.data", "application/octet-stream", null},
            {"web/manifest.webmanifest", "application/manifest+json", "utf-8"},
            {"web/icons/192.PNG", "image/png", null},
            {"web/README", "application/octet-stream", null},
        };
        for (String[] c : cases) {
            assertEquals(c[0], c[1], SiteFiles.mimeType(c[0]));
            assertEquals(c[0], c[2], SiteFiles.encoding(c[1]));
        }
    }

    @Test
    public void onlyWebLinksLeaveTheApp() {
        String[] web = {"https://play.google.com/store/apps/details?id=x", "HTTP://example.org/"};
        String[] other = {"intent://x#Intent;end", "javascript:alert(1)", "file:///sdcard/x", "market://details", "", null};
        for (String link : web) assertEquals(link, true, SiteFiles.isWebLink(link));
        for (String link : other) assertEquals(link, false, SiteFiles.isWebLink(link));
    }
}
