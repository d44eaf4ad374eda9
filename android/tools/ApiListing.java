import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The Android platform's public API as its listing (api/current.txt, signature format 2.0)
 * states it: classes by binary name ("android/app/Notification$Builder"), with their supertypes,
 * methods and constructors as name and JVM descriptor, and fields with their type and constant
 * value.
 */
final class ApiListing {
    static final class Type {
        final List<String> supertypes = new ArrayList<>();
        final Set<String> methods = new HashSet<>(); // name + descriptor
        final Map<String, String> fields = new HashMap<>(); // name -> type descriptor
        final Map<String, String> values = new HashMap<>(); // name -> constant, as listed
    }

    private static final Pattern PACKAGE = Pattern.compile("^package ([\\w.]+) \\{$");
    private static final Pattern CLASS =
        Pattern.compile("^  .*?\\b(class|interface|@interface|enum) ([\\w.]+)(<.*?>)?((?: .*)?) \\{$");
    private static final Pattern FIELD = Pattern.compile("^([^=]*) (\\w+)(?: = (.*?))?;(?: //.*)?$");
    private static final Set<String> MODIFIERS = Set.of("public", "protected", "static", "final", "abstract",
        "default", "synchronized", "native", "transient", "volatile", "strictfp", "sealed");
    private static final Map<String, String> PRIMITIVES = Map.of("void", "V", "boolean", "Z", "byte", "B",
        "char", "C", "short", "S", "int", "I", "long", "J", "float", "F", "double", "D");

    final Map<String, Type> types = new HashMap<>();
    private final Map<String, String> binaryNames = new HashMap<>(); // canonical -> binary

    static ApiListing read(Path file) throws IOException {
        List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        ApiListing listing = new ApiListing();
        listing.collectNames(lines);
        listing.collectMembers(lines);
        return listing;
    }

    private void collectNames(List<String> lines) {
        String pkg = "";
        for (String raw : lines) {
            String line = strip(raw);
            Matcher p = PACKAGE.matcher(line);
            if (p.matches()) pkg = p.group(1);
            Matcher c = CLASS.matcher(line);
            if (c.matches())
                binaryNames.put(pkg + "." + c.group(2), (pkg + "." + c.group(2).replace('.', '$')).replace('.', '/'));
        }
    }

    private void collectMembers(List<String> lines) {
        String pkg = "";
        Type type = null;
        String simpleName = "";
        Map<String, String> classVariables = new HashMap<>();
        for (String raw : lines) {
            String line = strip(raw);
            Matcher p = PACKAGE.matcher(line);
            Matcher c = CLASS.matcher(line);
            if (p.matches()) {
                pkg = p.group(1);
            } else if (c.matches()) {
                type = new Type();
                String name = c.group(2);
                simpleName = name.substring(name.lastIndexOf('.') + 1);
                classVariables = typeVariables(c.group(3), Map.of());
                types.put(binaryNames.get(pkg + "." + name), type);
                for (String supertype : removeGenerics(c.group(4)).trim().split("\\s+"))
                    if (!supertype.isEmpty() && !supertype.equals("extends") && !supertype.equals("implements"))
                        type.supertypes.add(internal(descriptor(supertype, classVariables)));
                if (c.group(1).equals("enum")) type.supertypes.add("java/lang/Enum");
            } else if (type != null && line.startsWith("    ")) {
                member(type, simpleName, classVariables, line.trim());
            }
        }
    }

    private void member(Type type, String simpleName, Map<String, String> classVariables, String line) {
        int space = line.indexOf(' ');
        String kind = line.substring(0, space);
        String rest = dropModifiers(line.substring(space + 1));
        if (kind.equals("field") || kind.equals("enum_constant")) {
            Matcher f = FIELD.matcher(rest);
            if (!f.matches()) return;
            type.fields.put(f.group(2), descriptor(f.group(1), classVariables));
            if (f.group(3) != null) type.values.put(f.group(2), f.group(3));
            return;
        }
        if (!kind.equals("method") && !kind.equals("ctor")) return;
        Map<String, String> variables = classVariables;
        if (rest.startsWith("<")) {
            int end = closing(rest, 0);
            variables = typeVariables(rest.substring(0, end + 1), classVariables);
            rest = rest.substring(end + 1).trim();
        }
        int open = rest.indexOf('(');
        String head = rest.substring(0, open);
        String params = rest.substring(open + 1, rest.lastIndexOf(')'));
        StringBuilder descriptor = new StringBuilder("(");
        for (String param : splitTopLevel(params))
            descriptor.append(descriptor(param, variables));
        descriptor.append(')');
        if (kind.equals("ctor")) {
            type.methods.add("<init>" + descriptor + "V");
        } else {
            int nameAt = head.lastIndexOf(" ");
            if (nameAt < 0) throw new IllegalArgumentException("cannot read: " + line);
            type.methods.add(head.substring(nameAt + 1) + descriptor + descriptor(head.substring(0, nameAt), variables));
        }
    }

    /** The JVM descriptor of a type as the listing writes it, generics erased. */
    String descriptor(String written, Map<String, String> variables) {
        String type = removeGenerics(written).trim().replace("...", "[]");
        StringBuilder arrays = new StringBuilder();
        while (type.endsWith("[]")) {
            arrays.append('[');
            type = type.substring(0, type.length() - 2).trim();
        }
        if (PRIMITIVES.containsKey(type)) return arrays + PRIMITIVES.get(type);
        if (variables.containsKey(type)) return arrays + variables.get(type);
        String canonical = type.contains(".") ? type : "java.lang." + type;
        String binary = binaryNames.getOrDefault(canonical, canonical.replace('.', '/'));
        return arrays + "L" + binary + ";";
    }

    static String internal(String descriptor) {
        return descriptor.substring(1, descriptor.length() - 1);
    }

    // "<T extends android.view.View, V>": each variable erases to its first bound, or Object.
    private Map<String, String> typeVariables(String declaration, Map<String, String> outer) {
        Map<String, String> variables = new HashMap<>(outer);
        if (declaration == null) return variables;
        for (String variable : splitTopLevel(declaration.substring(1, declaration.length() - 1))) {
            String[] parts = variable.trim().split("\\s+extends\\s+", 2);
            String bound = parts.length > 1 ? parts[1].split("&")[0] : "java.lang.Object";
            variables.put(parts[0], descriptor(bound, variables));
        }
        return variables;
    }

    // Annotations go, with their arguments: nested annotations and texts in quotes included.
    private static String strip(String line) {
        StringBuilder out = new StringBuilder();
        int i = 0;
        while (i < line.length()) {
            if (line.charAt(i) != '@' || (i + 1 < line.length() && line.startsWith("@interface", i))) {
                out.append(line.charAt(i++));
                continue;
            }
            ++i;
            while (i < line.length() && (Character.isJavaIdentifierPart(line.charAt(i)) || line.charAt(i) == '.')) ++i;
            if (i < line.length() && line.charAt(i) == '(') i = afterArguments(line, i);
            while (i < line.length() && line.charAt(i) == ' ') ++i;
        }
        return out.toString();
    }

    private static int afterArguments(String line, int open) {
        int depth = 0;
        boolean quoted = false;
        for (int i = open; i < line.length(); ++i) {
            char ch = line.charAt(i);
            if (quoted) {
                if (ch == '\\') ++i;
                else if (ch == '"') quoted = false;
            } else if (ch == '"') {
                quoted = true;
            } else if (ch == '(') {
                ++depth;
            } else if (ch == ')' && --depth == 0) {
                return i + 1;
            }
        }
        throw new IllegalArgumentException("unbalanced: " + line);
    }

    private static String dropModifiers(String text) {
        String rest = text;
        while (true) {
            int space = rest.indexOf(' ');
            if (space < 0 || !MODIFIERS.contains(rest.substring(0, space))) return rest;
            rest = rest.substring(space + 1);
        }
    }

    private static String removeGenerics(String text) {
        StringBuilder out = new StringBuilder();
        int depth = 0;
        for (char ch : text.toCharArray()) {
            if (ch == '<') ++depth;
            else if (ch == '>') --depth;
            else if (depth == 0) out.append(ch);
        }
        return out.toString();
    }

    private static int closing(String text, int open) {
        int depth = 0;
        for (int i = open; i < text.length(); ++i) {
            if (text.charAt(i) == '<') ++depth;
            if (text.charAt(i) == '>' && --depth == 0) return i;
        }
        throw new IllegalArgumentException("unbalanced: " + text);
    }

    private static List<String> splitTopLevel(String text) {
        List<String> parts = new ArrayList<>();
        int depth = 0;
        int start = 0;
        for (int i = 0; i < text.length(); ++i) {
            char ch = text.charAt(i);
            if (ch == '<') ++depth;
            if (ch == '>') --depth;
            if (ch == ',' && depth == 0) {
                parts.add(text.substring(start, i));
                start = i + 1;
            }
        }
        if (!text.trim().isEmpty()) parts.add(text.substring(start));
        return parts;
    }
}
