// Node has no page, so the tests give it the one part of a page's window that the game's store uses: a local storage
// that behaves as the browser's does (texts only, keys in order of arrival), held for as long as the process lives.
if (typeof window === 'undefined') {
    const items = new Map();
    globalThis.window = {
        localStorage: {
            get length() { return items.size; },
            key(index) { return index >= 0 && index < items.size ? Array.from(items.keys())[index] : null; },
            getItem(key) { return items.has(String(key)) ? items.get(String(key)) : null; },
            setItem(key, value) { items.set(String(key), String(value)); },
            removeItem(key) { items.delete(String(key)); },
            clear() { items.clear(); },
        },
    };
}
