// What the browser tests share: a plain static server on loopback, Debian's chromium driven headless with software
// WebGL, and the mean difference of two screenshots.
import { spawn, execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { chromium } from "playwright-core";

/// Serves FOLDER with python's plain static server on a free loopback port, as a web site would; no special headers.
export async function serveStatically(folder) {
    const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, "0"],
        { stdio: ["ignore", "pipe", "ignore"] });
    const port = await new Promise((resolve, reject) => {
        let heard = "";
        server.stdout.on("data", chunk => {
            heard += chunk;
            const found = heard.match(/port (\d+)/);
            if (found)
                resolve(Number(found[1]));
        });
        server.on("exit", code => reject(new Error(`the static server stopped (${code})`)));
    });
    server.stdout.resume();
    return { address: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

/// The chromium named by $CHROMIUM, or the one on the path.
function chromiumPath() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    try {
        return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
    } catch {
        throw new Error("chromium is not on the path: install packages-web.txt, or name it in $CHROMIUM");
    }
}

/// Headless, with SwiftShader's WebGL, and without the background traffic that a closed network refuses.
export function launchChromium() {
    return chromium.launch({
        executablePath: chromiumPath(),
        headless: true,
        args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
            "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
            "--disable-quic", "--autoplay-policy=no-user-gesture-required"],
    });
}

/// Compares screenshots with one picture, by the browser's own decoder in a blank page: `await differenceFrom(shot)`
/// is their mean absolute difference over the colour channels, from 0 to 1, or 1 when their sizes differ.
export async function comparerWith(blankPage, reference) {
    await blankPage.evaluate(() => {
        window.pixelsOf = async base64 => {
            const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
            const picture = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
            const context = new OffscreenCanvas(picture.width, picture.height).getContext("2d");
            context.drawImage(picture, 0, 0);
            return context.getImageData(0, 0, picture.width, picture.height);
        };
    });
    await blankPage.evaluate(async base64 => { window.reference = await pixelsOf(base64); }, base64Of(reference));
    return shot => blankPage.evaluate(async base64 => {
        const x = await pixelsOf(base64), y = window.reference;
        if (x.width !== y.width || x.height !== y.height)
            return 1;
        let sum = 0;
        for (let i = 0; i < x.data.length; i += 4)
            sum += Math.abs(x.data[i] - y.data[i]) + Math.abs(x.data[i + 1] - y.data[i + 1]) +
                Math.abs(x.data[i + 2] - y.data[i + 2]);
        return sum / (x.width * x.height * 3 * 255);
    }, base64Of(shot));
}

function base64Of(bytes) {
    return Buffer.from(bytes).toString("base64");
}

export function readPicture(file) {
    return readFileSync(file);
}
