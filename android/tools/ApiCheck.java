import com.android.dex.ClassData;
import com.android.dex.ClassDef;
import com.android.dex.Dex;
import com.android.dex.FieldId;
import com.android.dex.MethodId;
import com.android.dex.ProtoId;

import java.io.File;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.stream.Stream;

/**
 * Checks an APK's code against the platform's API listing, so that a stub of the Android API
 * that differs from the platform fails the build instead of the app on a phone:
 *   java ApiCheck current.txt app.apk STUB_CLASSES
 * Every android.* type, method and field the dex refers to (through the app's own classes too)
 * must be in the listing, every method of the app's classes named as one of a platform
 * supertype's must match one of them (else it would not override it), and every constant of the
 * stubs (which javac copies into the app) must have the platform's value.
 */
public final class ApiCheck {
    private final ApiListing api;
    private final Dex dex;
    private final Map<String, ClassDef> own = new HashMap<>();
    private final Set<String> faults = new TreeSet<>();
    private int checked;

    private ApiCheck(ApiListing api, Dex dex) {
        this.api = api;
        this.dex = dex;
        for (ClassDef def : dex.classDefs()) own.put(internal(dex.typeNames().get(def.getTypeIndex())), def);
    }

    public static void main(String[] args) throws Exception {
        ApiCheck check = new ApiCheck(ApiListing.read(Paths.get(args[0])), new Dex(new File(args[1])));
        check.types();
        check.methods();
        check.fields();
        check.overrides();
        check.constants(Paths.get(args[2]));
        check.faults.forEach(fault -> System.out.println("api: " + fault));
        System.out.println("api: " + check.checked + " uses of the Android API checked against " + args[0] + ", "
                           + check.faults.size() + " not in it");
        System.exit(check.faults.isEmpty() ? 0 : 1);
    }

    private void types() {
        for (String descriptor : dex.typeNames()) {
            String name = internal(descriptor.replaceFirst("^\\[+", ""));
            if (!isPlatform(name)) continue;
            ++checked;
            if (!api.types.containsKey(name)) faults.add("no type " + name);
        }
    }

    private void methods() {
        for (MethodId id : dex.methodIds()) {
            String owner = internal(dex.typeNames().get(id.getDeclaringClassIndex()));
            String member = dex.strings().get(id.getNameIndex()) + descriptor(dex.protoIds().get(id.getProtoIndex()));
            resolve(owner, member, true);
        }
    }

    private void fields() {
        for (FieldId id : dex.fieldIds()) {
            String owner = internal(dex.typeNames().get(id.getDeclaringClassIndex()));
            String member = dex.strings().get(id.getNameIndex()) + ":" + dex.typeNames().get(id.getTypeIndex());
            resolve(owner, member, false);
        }
    }

    // A use through the app's own class is a use of the platform class it inherits from, unless
    // the app's class declares the member itself.
    private void resolve(String owner, String member, boolean method) {
        String type = owner;
        while (own.containsKey(type)) {
            if (declares(own.get(type), member, method)) return;
            ClassDef def = own.get(type);
            if (def.getSupertypeIndex() == ClassDef.NO_INDEX) return;
            type = internal(dex.typeNames().get(def.getSupertypeIndex()));
        }
        if (!isPlatform(type) && !isPlatform(owner)) return;
        ++checked;
        if (!inherits(type, member, method)) faults.add("no " + (method ? "method " : "field ") + type + "." + member);
    }

    private void overrides() {
        for (Map.Entry<String, ClassDef> entry : own.entrySet()) {
            ClassDef def = entry.getValue();
            if (def.getClassDataOffset() == 0) continue;
            for (ClassData.Method method : dex.readClassData(def).getVirtualMethods()) {
                MethodId id = dex.methodIds().get(method.getMethodIndex());
                String name = dex.strings().get(id.getNameIndex());
                String member = name + descriptor(dex.protoIds().get(id.getProtoIndex()));
                Set<String> platform = platformMethodsNamed(def, name);
                if (platform.isEmpty()) continue;
                ++checked;
                if (!platform.contains(member))
                    faults.add(entry.getKey() + "." + member + " overrides none of " + platform);
            }
        }
    }

    private void constants(Path stubs) throws Exception {
        try (URLClassLoader loader = new URLClassLoader(new URL[] {stubs.toUri().toURL()});
             Stream<Path> files = Files.walk(stubs)) {
            for (Path file : (Iterable<Path>) files.filter(f -> f.toString().endsWith(".class"))::iterator) {
                String name = stubs.relativize(file).toString().replaceAll("\\.class$", "");
                for (Field field : loader.loadClass(name.replace('/', '.')).getDeclaredFields())
                    constant(name, field);
            }
        }
    }

    private void constant(String type, Field field) throws IllegalAccessException {
        int constant = Modifier.PUBLIC | Modifier.STATIC | Modifier.FINAL;
        if ((field.getModifiers() & constant) != constant) return;
        if (!field.getType().isPrimitive() && field.getType() != String.class) return;
        ApiListing.Type listed = api.types.get(type);
        String value = listed == null ? null : listed.values.get(field.getName());
        if (value == null) return; // not a constant there either: the app reads it at run time
        ++checked;
        Object stub = field.get(null);
        String written = stub instanceof String ? quoted((String) stub) : stub + (stub instanceof Long ? "L" : "");
        if (!written.equals(value)) faults.add("stub " + type + "." + field.getName() + " = " + written + ", not " + value);
    }

    private Set<String> platformMethodsNamed(ClassDef def, String name) {
        Set<String> found = new HashSet<>();
        Deque<String> pending = new ArrayDeque<>(supertypes(def));
        Set<String> seen = new HashSet<>();
        while (!pending.isEmpty()) {
            String type = pending.pop();
            if (!seen.add(type)) continue;
            if (own.containsKey(type)) {
                pending.addAll(supertypes(own.get(type)));
            } else if (api.types.containsKey(type)) {
                for (String method : api.types.get(type).methods)
                    if (method.startsWith(name + "(")) found.add(method);
                pending.addAll(api.types.get(type).supertypes);
            }
        }
        return found;
    }

    private List<String> supertypes(ClassDef def) {
        List<String> types = new ArrayList<>();
        if (def.getSupertypeIndex() != ClassDef.NO_INDEX) types.add(internal(dex.typeNames().get(def.getSupertypeIndex())));
        for (short index : def.getInterfaces()) types.add(internal(dex.typeNames().get(index)));
        return types;
    }

    private boolean inherits(String type, String member, boolean method) {
        Deque<String> pending = new ArrayDeque<>();
        pending.push(type);
        pending.add("java/lang/Object");
        Set<String> seen = new HashSet<>();
        while (!pending.isEmpty()) {
            ApiListing.Type listed = api.types.get(pending.pop());
            if (listed == null) continue;
            if (method ? listed.methods.contains(member) : fieldMatches(listed, member)) return true;
            for (String supertype : listed.supertypes)
                if (seen.add(supertype)) pending.push(supertype);
        }
        return false;
    }

    private static boolean fieldMatches(ApiListing.Type type, String member) {
        int colon = member.indexOf(':');
        return member.substring(colon + 1).equals(type.fields.get(member.substring(0, colon)));
    }

    private boolean declares(ClassDef def, String member, boolean method) {
        if (def.getClassDataOffset() == 0) return false;
        ClassData data = dex.readClassData(def);
        if (method) {
            for (ClassData.Method m : data.allMethods()) {
                MethodId id = dex.methodIds().get(m.getMethodIndex());
                if (member.equals(dex.strings().get(id.getNameIndex()) + descriptor(dex.protoIds().get(id.getProtoIndex()))))
                    return true;
            }
        } else {
            for (ClassData.Field f : data.allFields()) {
                FieldId id = dex.fieldIds().get(f.getFieldIndex());
                if (member.equals(dex.strings().get(id.getNameIndex()) + ":" + dex.typeNames().get(id.getTypeIndex())))
                    return true;
            }
        }
        return false;
    }

    private String descriptor(ProtoId proto) {
        StringBuilder out = new StringBuilder("(");
        for (short type : dex.readTypeList(proto.getParametersOffset()).getTypes()) out.append(dex.typeNames().get(type));
        return out.append(')').append(dex.typeNames().get(proto.getReturnTypeIndex())).toString();
    }

    private static boolean isPlatform(String type) {
        return type.startsWith("android/");
    }

    private static String internal(String descriptor) {
        return descriptor.startsWith("L") ? descriptor.substring(1, descriptor.length() - 1) : descriptor;
    }

    private static String quoted(String text) {
        return "\"" + text.replace("\\", "\\\\").replace("\"", "\\\"") + "\"";
    }
}
