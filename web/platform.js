// The world outside the game, for the page: links, the clipboard, the share sheet and reminders.
// The game's code calls only this object. In a browser it uses the browser's own services; inside
// the Android app, which gives the page `window.ZorvantaAndroid`, it hands the calls to the app.
window.ZorvantaPlatform = (function () {
  var android = window.ZorvantaAndroid;

  // Without the asynchronous clipboard (an insecure page, an old browser) a selected text area
  // is copied the old way.
  function copyByHand(text) {
    var area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.appendChild(area);
    area.select();
    try {
      document.execCommand('copy');
    } catch (e) {
      console.warn('zorvanta: cannot copy: ' + e);
    }
    document.body.removeChild(area);
  }

  return {
    // The store page, or any link, beside the game: a new tab, or the phone's own handler.
    openUrl: function (url) {
      if (android) android.OpenLink(url);
      else window.open(url, '_blank', 'noopener');
    },
    copy: function (text) {
      if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(text).catch(function () { copyByHand(text); });
      else copyByHand(text);
    },
    // True when a share sheet takes the text; false tells the game to copy it and say so.
    share: function (subject, text, url) {
      if (android) {
        android.Share(subject, text ? text + '\n' + url : url);
        return true;
      }
      var data = { title: subject, text: text, url: url };
      if (!navigator.share || (navigator.canShare && !navigator.canShare(data))) return false;
      navigator.share(data).catch(function (e) {
        if (e.name !== 'AbortError') console.warn('zorvanta: cannot share: ' + e);
      });
      return true;
    },
    // Reminders: a browser page cannot post them while closed, so there the game's own record in
    // its data folder is all (as on the desktop); the Android app schedules real ones.
    setNotification: function (id, title, message, dayOfWeek, hour, minute) {
      if (android) android.SetNotification(id, title, message, dayOfWeek, hour, minute);
    },
    cancelNotification: function (id) {
      if (android) android.CancelPendingNotification(id);
    },
    clearBadges: function () {
      if (android) android.ClearAllBadges();
    },
  };
})();
