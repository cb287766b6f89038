// node menu.mjs WEB_FOLDER DESKTOP_MENU.png OUT_FOLDER
// Loads the browser build from a loopback static server in headless chromium at 1280x720, and waits until its
// screen matches the desktop build's picture of the main menu. Prints the time that took and what was downloaded.
import { existsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { comparerWith, launchChromium, readPicture, serveStatically } from "./browser.mjs";

// Two moments of the menu's rain differ by about 0.004, the menu with one button more by 0.007, and the loading
// screen before it by 0.13: the rasterisers may differ by several times the first.
const LIKENESS = 0.03;
const PATIENCE_MS = 90_000;

const [folder, referenceFile, out] = process.argv.slice(2);
for (const file of ["index.html", "larkmont.js", "larkmont.wasm", "app/factoriesConfig.json"])
    if (!existsSync(join(folder, file))) {
        console.error(`The browser build has no ${file} in ${folder}`);
        process.exit(1);
    }
const reference = readPicture(referenceFile);
const server = await serveStatically(folder);
const browser = await launchChromium();
let failed = false;
try {
    const differenceFrom = await comparerWith(await browser.newPage(), reference);
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
    const errors = [];
    let downloaded = 0;
    page.on("pageerror", error => errors.push(error.message));
    page.on("console", message => console.log(`page: ${message.text()}`));
    page.on("response", async response => {
        try {
            downloaded += (await response.body()).length;
        } catch {
            // A response without a body, such as a redirect.
        }
    });

    const start = Date.now();
    await page.goto(server.address);
    let best = 1;
    let shot;
    let elapsed;
    while (Date.now() - start < PATIENCE_MS && errors.length === 0) {
        elapsed = Date.now() - start;
        shot = await page.screenshot();
        best = Math.min(best, await differenceFrom(shot));
        if (best < LIKENESS)
            break;
    }
    if (shot)
        writeFileSync(join(out, "browser-menu.png"), shot);
    if (errors.length > 0) {
        console.error(`The page failed: ${errors.join("; ")}`);
        failed = true;
    } else if (best >= LIKENESS) {
        console.error(`No main menu within ${PATIENCE_MS / 1000} s: the closest screen differs by ${best.toFixed(4)}`);
        failed = true;
    } else {
        const figures = { menuMs: elapsed, downloadedBytes: downloaded, difference: Number(best.toFixed(4)) };
        writeFileSync(join(out, "browser-menu.json"), JSON.stringify(figures) + "\n");
        console.log(`main menu after ${elapsed} ms, ${(downloaded / 1e6).toFixed(1)} MB downloaded, ` +
            `difference ${best.toFixed(4)}`);
    }
} finally {
    await browser.close();
    server.stop();
}
process.exit(failed ? 1 : 0);
