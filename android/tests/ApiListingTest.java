import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Set;

import org.junit.Test;

public class ApiListingTest {
    private static final String LISTING = String.join("\n",
        "// Signature format: 2.0",
        "package android.app {",
        "",
        "  public class Notification implements android.os.Parcelable {",
        "    field public static final int COLOR_DEFAULT = 0; // 0x0",
        "    field public static final String EXTRA_TEXT = \"android.text\";",
        "  }",
        "",
        "  public static class Notification.Builder {",
        "    ctor public Notification.Builder(@NonNull android.content.Context, @NonNull String);",
        "    method @NonNull public android.app.Notification.Builder setContentTitle(@Nullable CharSequence);",
        "    method @CheckResult(suggest=\"#x(String,String)\") public int check(String...);",
        "    method @ViewDebug.ExportedProperty(mapping={@ViewDebug.IntToString(from=0, to=\"A\")}) public int focus();",
        "    method public <T extends android.view.View> T find(@IdRes int, java.util.Map<java.lang.String,? extends T>);",
        "  }",
        "",
        "  public abstract class Task<Params, Result extends java.lang.Number> {",
        "    method protected abstract Result run(Params[]);",
        "  }",
        "",
        "}",
        "");

    @Test
    public void membersReadAsTheirJvmDescriptors() throws Exception {
        Path file = Files.createTempFile("current", ".txt");
        Files.writeString(file, LISTING);
        ApiListing listing = ApiListing.read(file);
        ApiListing.Type builder = listing.types.get("android/app/Notification$Builder");
        assertEquals(Set.of("<init>(Landroid/content/Context;Ljava/lang/String;)V",
                            "setContentTitle(Ljava/lang/CharSequence;)Landroid/app/Notification$Builder;",
                            "check([Ljava/lang/String;)I", "focus()I",
                            "find(ILjava/util/Map;)Landroid/view/View;"),
                     builder.methods);
        assertEquals(Set.of("run([Ljava/lang/Object;)Ljava/lang/Number;"), listing.types.get("android/app/Task").methods);
        ApiListing.Type notification = listing.types.get("android/app/Notification");
        assertEquals(List.of("android/os/Parcelable"), notification.supertypes);
        assertEquals("I", notification.fields.get("COLOR_DEFAULT"));
        assertEquals("\"android.text\"", notification.values.get("EXTRA_TEXT"));
        assertTrue(builder.supertypes.isEmpty());
        Files.delete(file);
    }
}
