// Measures the browser build in headless Chromium with its software WebGL, for docs/performance.md:
//
//   node bench/web/measure.mjs [--web build/web]
//
// the time from opening the page to the main menu with an empty cache and a warm one, and what it downloads first;
// the time that starting level_0 takes; the share of a core that a still screen takes, with the frames that it draws;
// and the page's memory after each view of level_0. It prints a table and JSON.
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {countDrawing, launchBrowser, serveFolder, Game} from '../../tests/web/page.mjs';
import {Script} from '../../tests/web/drive.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const stillSeconds = 10;

const words = process.argv.slice(2);
const web = words.includes('--web') ? words[words.indexOf('--web') + 1] : path.join(here, '../../build/web');

async function untilMenu(game, started) {
    await game.page.waitForFunction(() => window.larkmontTest &&
                                        window.larkmontTest.state().state === 'LOBBY' &&
                                        window.larkmontTest.layer('startBtn') !== null,
                                    null, {timeout: 120000, polling: 20});
    return Date.now() - started;
}

/// Bytes that came over the network, as the browser counts them, since the counter was started.
async function countDownloads(game) {
    const counted = {bytes: 0};
    await game.cdp.send('Network.enable');
    game.cdp.on('Network.loadingFinished', (event) => counted.bytes += event.encodedDataLength);
    return counted;
}

/// The renderer's busy time over a still spell, as a share of one core.
async function stillCpu(game) {
    await game.cdp.send('Performance.enable');
    const busy = async () => (await game.cdp.send('Performance.getMetrics')).metrics
                                 .find((metric) => metric.name === 'TaskDuration').value;
    const before = await busy();
    const drawn = await game.framesDrawn(stillSeconds);
    return {share: (await busy() - before) / stillSeconds, framesDrawn: drawn};
}

async function main() {
    const server = await serveFolder(web);
    const url = `http://127.0.0.1:${server.address().port}/`;
    const browser = await launchBrowser();
    const context = await browser.newContext({viewport: {width: 1280, height: 720}});
    const game = new Game(browser, context, {url, width: 1280, height: 720, ratio: 1, touch: false, lang: '',
                                             query: '', out: '.'});
    game.page = await context.newPage();
    await game.page.addInitScript(countDrawing);
    game.cdp = await context.newCDPSession(game.page);
    const downloads = await countDownloads(game);

    let started = Date.now();
    await game.page.goto(game.address());
    const cold = await untilMenu(game, started);
    const beforeMenu = downloads.bytes;

    started = Date.now();
    await game.page.reload();
    const warm = await untilMenu(game, started);

    const still = await stillCpu(game);

    const script = new Script(game);
    started = Date.now();
    await script.runLine('start level_0');
    const levelLoad = Date.now() - started;

    await script.runFile(path.join(here, '../../tests/play/moves/guided-opening.play'));
    let memoryPeak = (await game.memory()).total;
    for (const view of ['to_window', 'to_nightstand', 'to_desk']) {
        await script.runLine('wait 1');
        if (await game.ask('item', view)) {
            await script.runLine(`tap item ${view}`);
            await script.runLine('wait 2');
            memoryPeak = Math.max(memoryPeak, (await game.memory()).total);
            await script.runLine('tap layer backBtn');
            await script.runLine('wait 1.5');
        }
    }
    game.throwIfFailed();
    await browser.close();
    server.close();

    const figures = {coldMenuMs: cold, warmMenuMs: warm, downloadBeforeMenuBytes: beforeMenu, levelLoadMs: levelLoad,
                     stillCpuShare: still.share, stillFramesDrawn: still.framesDrawn, memoryPeakBytes: memoryPeak};
    console.log(`page load to the main menu, cold    ${cold} ms`);
    console.log(`page load to the main menu, warm    ${warm} ms`);
    console.log(`downloaded before the menu          ${(beforeMenu / 2 ** 20).toFixed(1)} MB`);
    console.log(`starting level_0, with its fades    ${levelLoad} ms`);
    console.log(`a still menu                        ${(still.share * 100).toFixed(2)}% of a core, ` +
                `${still.framesDrawn} draw calls in ${stillSeconds} s`);
    console.log(`memory peak over level_0's views    ${(memoryPeak / 2 ** 20).toFixed(0)} MB`);
    console.log(JSON.stringify(figures));
}

main().catch((error) => {
    console.error(error.message);
    process.exit(1);
});
