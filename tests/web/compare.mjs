// How far apart two screenshots are, as the mean difference of their channels from 0 to 1, read by a browser's own
// picture decoder. Pictures of different sizes are as far apart as can be.
import fs from 'node:fs';
import {launchBrowser} from './page.mjs';

export async function meanDifference(first, second) {
    if (!fs.existsSync(first) || !fs.existsSync(second))
        return 1;
    const browser = await launchBrowser();
    try {
        const page = await browser.newPage();
        const pictures = [first, second].map((file) => 'data:image/png;base64,' + fs.readFileSync(file, 'base64'));
        return await page.evaluate(async (sources) => {
            const pixels = await Promise.all(sources.map(async (source) => {
                const image = new Image();
                image.src = source;
                await image.decode();
                const canvas = new OffscreenCanvas(image.width, image.height);
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                return {width: image.width, height: image.height,
                        data: context.getImageData(0, 0, image.width, image.height).data};
            }));
            const [a, b] = pixels;
            if (a.width !== b.width || a.height !== b.height)
                return 1;
            let sum = 0;
            let count = 0;
            for (let at = 0; at < a.data.length; at += 4) {
                for (let channel = 0; channel < 3; ++channel)
                    sum += Math.abs(a.data[at + channel] - b.data[at + channel]);
                count += 3;
            }
            return sum / count / 255;
        }, pictures);
    } finally {
        await browser.close();
    }
}

if (import.meta.url === `file://${process.argv[1]}`)
    console.log((await meanDifference(process.argv[2], process.argv[3])).toFixed(4));
